#include <gmock/gmock.h>

#include "core/common/LevelSignal.h"
#include "core/economy/Wallet.h"
#include "core/signal/Signal.h"
#include "core/storage/Dao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "game/flow/EndOfLevel.h"
#include "game/progression/IdleLevel.h"
#include "game/progression/InsectKillRewardState.h"
#include "game/progression/LevelProgressionMessage.h"
#include "kit/ui/UIItemExplosionCommand.h"
#include "kit/ui/UIPanelName.h"
#include "support/EngineFixture.h"

using namespace Quenvar::Game;
using Quenvar::SDK::LevelSignal;
using Quenvar::SDK::WalletCurrency;
using ::testing::ElementsAre;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

IdleLevelConfig Track(IdleLevelId id) {
  IdleLevelConfig c;
  c.id = id;
  c.cost = {10, 1.5};
  c.initRefill = 1;
  c.incRefill = 1;
  return c;
}

class EndOfLevelTest : public testsupport::EngineFixture {
 protected:
  EndOfLevelTest() {
    std::vector<Wallet::Pair> pairs;
    pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(db, "w.coins", 0));
    wallet = std::make_unique<Wallet>(std::move(pairs));
    levels = std::make_unique<IdleLevelGroup>(
        db, "idle", std::vector{Track(IdleLevelId::Hammer), Track(IdleLevelId::Life), Track(IdleLevelId::Force)});
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Quenvar::SDK::IWallet>(*wallet);
    c.BindInstance<InsectKillRewardState>(rewards);
    c.BindInstance<IdleLevelGroup>(*levels);
    auto& go = scene().CreateObject("flow");
    c.Inject(go.AddComponent<WinControllerDispatcher>());
    c.Inject(go.AddComponent<FlowController>());
    bus.GetObservable<GameStatus>().Subscribe([this](GameStatus s) { statuses.push_back(s); });
    bus.GetObservable<LevelSignal>().Subscribe([this](LevelSignal s) {
      if (s == LevelSignal::SyncState) ++syncs;
    });
    bus.GetObservable<Quenvar::IDS::UIPanelName>().Subscribe([this](Quenvar::IDS::UIPanelName p) { panels.push_back(p); });
    statuses.clear();
    panels.clear();
  }
  void Progress(int total, int current) { bus.GetDispatcher<LevelProgressionMessage>().Value({total, current}); }
  void Status(GameStatus s) { bus.GetDispatcher<GameStatus>().Value(s); }
  void Flow(FlowMessage m) { bus.GetDispatcher<FlowMessage>().Value(m); }

  Quenvar::SDK::Signal bus;
  Storage::MemoryDocumentDB db;
  std::unique_ptr<Wallet> wallet;
  std::unique_ptr<IdleLevelGroup> levels;
  InsectKillRewardState rewards;
  std::vector<GameStatus> statuses;
  std::vector<Quenvar::IDS::UIPanelName> panels;
  int syncs = 0;
};

}  // namespace

TEST_F(EndOfLevelTest, TheLevelIsWonWhenTheKillsReachTheTotalWhileItRuns) {
  Progress(0, 0);  // no schedule yet
  Progress(3, 3);  // not running
  EXPECT_TRUE(statuses.empty());
  Status(GameStatus::Running);
  Progress(3, 2);
  Progress(3, 3);
  Progress(3, 4);  // already won
  EXPECT_THAT(statuses, ElementsAre(GameStatus::Running, GameStatus::Win));
}

TEST_F(EndOfLevelTest, CollectingPaysAtOnceAndLoadsTheWorldLater) {
  rewards.CoinPerReward(5);
  for (int i = 0; i < 4; ++i) rewards.Inc();
  std::vector<Quenvar::IDS::UIItemExplosionType> bursts;
  bus.GetObservable<Quenvar::IDS::UIItemExplosionCommand>().Subscribe(
      [&](const Quenvar::IDS::UIItemExplosionCommand& c) { bursts.push_back(c.Type); });
  bursts.clear();
  Flow(FlowMessage::RestFetchReward);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 20);
  EXPECT_THAT(bursts, ElementsAre(Quenvar::IDS::UIItemExplosionType::CoinsEnd));
  Frames(80);
  EXPECT_EQ(syncs, 0);
  Frames(12);  // 1.5 s of the engine clock
  EXPECT_EQ(syncs, 1);
  EXPECT_THAT(panels, ElementsAre(Quenvar::IDS::UIPanelName::Main));

  Status(GameStatus::Running);  // the next level, lost
  Status(GameStatus::Fail);
  Flow(FlowMessage::NextLevel);
  Frames(1);
  EXPECT_EQ(syncs, 2);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 20);  // nothing paid
}

// Each message acts on its own: the buttons, not the flow, keep a player's
// repeated clicks from paying twice.
TEST_F(EndOfLevelTest, EveryMessagePaysAndLoadsSoTwoCollectsPayTwice) {
  rewards.CoinPerReward(5);
  for (int i = 0; i < 4; ++i) rewards.Inc();
  using F = FlowMessage;
  struct Case {
    const char* name;
    std::vector<FlowMessage> messages;  // 0.1 s apart, after one level's end
    int coins, loads;
  };
  const Case cases[] = {
      {"COLLECT twice", {F::RestFetchReward, F::RestFetchReward}, 40, 2},
      {"COLLECT, then the skip", {F::RestFetchReward, F::NextLevel}, 20, 2},
      {"the skip twice", {F::NextLevel, F::NextLevel}, 0, 2},
      {"none between", {F::None, F::RestFetchReward, F::None}, 20, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Status(GameStatus::Running);
    Status(GameStatus::Win);
    wallet->Set(WalletCurrency::Coin, 0);
    syncs = 0;
    for (FlowMessage m : c.messages) {
      Flow(m);
      Frames(6);
    }
    Frames(100);
    EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), c.coins);
    EXPECT_EQ(syncs, c.loads);
  }
}

TEST_F(EndOfLevelTest, AnUnknownFlowMessageFailsAndNoneDoesNothing) {
  Flow(FlowMessage::None);
  Frames(2);
  EXPECT_EQ(syncs, 0);
  EXPECT_THROW(Flow(static_cast<FlowMessage>(7)), engine::InvalidOperationException);
}

TEST_F(EndOfLevelTest, AResetControllerClearsCoinsAndTwoUpgradesOnEveryWin) {
  auto& reset = scene().CreateObject("reset").AddComponent<ResetGameStateController>();
  scene().container().Inject(reset);
  wallet->Set(WalletCurrency::Coin, 99);
  for (auto id : {IdleLevelId::Hammer, IdleLevelId::Life, IdleLevelId::Force}) levels->Get(id)->Inc();
  Status(GameStatus::Win);
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 0);
  EXPECT_EQ(levels->Get(IdleLevelId::Hammer)->Level(), 0);
  EXPECT_EQ(levels->Get(IdleLevelId::Force)->Level(), 0);
  EXPECT_EQ(levels->Get(IdleLevelId::Life)->Level(), 1);
}
