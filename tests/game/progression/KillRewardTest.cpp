#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "core/common/Level.h"
#include "core/signal/Signal.h"
#include "engine/ui/Text.h"
#include "game/bootstrap/Settings.h"
#include "game/flow/GameStatus.h"
#include "game/hud/CameraZoomStepMessage.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/progression/CoinsCollectTextRenderer.h"
#include "game/progression/InsectKillProgressionController.h"
#include "game/progression/InsectKillRewardController.h"
#include "game/progression/InsectKillRewardState.h"
#include "kit/input/IScreenSpaceConversion.h"
#include "kit/ui/UIItemExplosionCommand.h"
#include "support/EngineFixture.h"

using namespace Quenvar::Game;
using engine::Vector2;
using engine::Vector3;
using Quenvar::IDS::UIItemExplosionCommand;
using Quenvar::IDS::UIItemExplosionType;
using Quenvar::SDK::Level;

namespace {

/// A screen that shows world point (x, y, z) at (10x, 10y).
class ScaledScreen final : public Quenvar::SDK::IScreenSpaceConversion {
 public:
  Vector3 ScreenSpaceToWorldSpace(Vector2 p) override { return {p.x / 10, p.y / 10, 0}; }
  Vector2 WorldSpaceToScreenSpace(Vector3 p) override { return {p.x * 10, p.y * 10}; }
  Vector3 WorldSpaceToScreenNearPlan(Vector3 p) override { return p; }
};

class KillRewardTest : public testsupport::EngineFixture {
 protected:
  KillRewardTest() {
    settings.reward = {5, 1.2};
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Quenvar::SDK::IScreenSpaceConversion>(screen);
    c.BindInstance<Settings>(settings);
    c.BindInstance<InsectKillRewardState>(state);
    auto& go = scene().CreateObject("progression");
    progression = &go.AddComponent<InsectKillProgressionController>();
    c.Inject(*progression);
    reward = &go.AddComponent<Quenvar::InsectKillRewardController>();
    c.Inject(*reward);
    bus.GetObservable<LevelProgressionMessage>().Subscribe([this](const LevelProgressionMessage& m) {
      events.push_back("progress " + std::to_string(m.Progression.Current) + "/" +
                       std::to_string(m.Progression.Total));
    });
    bus.GetObservable<CameraZoomStepMessage>().Subscribe(
        [this](CameraZoomStepMessage m) { events.push_back("zoom " + std::to_string(m.Step)); });
    bus.GetObservable<UIItemExplosionCommand>().Subscribe([this](const UIItemExplosionCommand& cmd) {
      if (cmd.Type != UIItemExplosionType::None) bursts.push_back(cmd);
    });
    events.clear();
  }
  void Publish(GameStatus s) { bus.GetDispatcher<GameStatus>().Value(s); }
  void StartLevel(int number, int total) {
    bus.GetDispatcher<Level>().Value(Level(number, 0, 0, 0, false));
    bus.GetDispatcher<LevelProgressionMessage>().Value({total, 0});  // the scheduler's new schedule
    Publish(GameStatus::Running);
  }
  void Kill(Vector3 at = {1, 2, 3}, bool active = true) {
    bus.GetDispatcher<InsectDestroyMessage>().Value({at, active});
  }
  int Current() { return bus.GetDispatcher<LevelProgressionMessage>().Value().Progression.Current; }

  Quenvar::SDK::Signal bus;
  ScaledScreen screen;
  Settings settings;
  InsectKillRewardState state;
  InsectKillProgressionController* progression = nullptr;
  Quenvar::InsectKillRewardController* reward = nullptr;
  std::vector<std::string> events;
  std::vector<UIItemExplosionCommand> bursts;
};

}  // namespace

TEST_F(KillRewardTest, EachKillPublishesTheCountWithTheTotalThenTheZoomStep) {
  StartLevel(1, 5);
  events.clear();
  Kill({1, 2, 3});
  Kill({0, 0, 0}, false);  // the empty value: no kill
  Kill({4, 5, 6});
  EXPECT_EQ(events, (std::vector<std::string>{"progress 1/5", "zoom 1", "progress 2/5", "zoom 2"}));
  auto last = bus.GetDispatcher<LevelProgressionMessage>().Value();
  EXPECT_EQ(last.worldPosition, Vector3(4, 5, 6));

  // A second start without a new schedule: the count starts again, the total stays.
  events.clear();
  Publish(GameStatus::Running);
  EXPECT_EQ(events, (std::vector<std::string>{"zoom 0"}));
  Kill();
  EXPECT_EQ(events.back(), "zoom 1");
  EXPECT_EQ(bus.GetDispatcher<LevelProgressionMessage>().Value().Progression,
            Quenvar::SDK::Progression(5, 1));
}

TEST_F(KillRewardTest, KillsAfterTheWinStillCountUntilTheNextStart) {
  StartLevel(1, 2);
  Kill();
  Kill();
  Publish(GameStatus::Win);
  Kill();
  EXPECT_EQ(Current(), 3);
  EXPECT_EQ(state.RewardCount(), 3);
  StartLevel(2, 2);
  EXPECT_EQ(state.RewardCount(), 0);
  Kill();
  EXPECT_EQ(Current(), 1);
}

TEST_F(KillRewardTest, CoinsPerKillFollowTheRewardCurveOfTheLevelNumber) {
  struct Case {
    int level, coins;
  };
  for (auto c : {Case{1, 5}, Case{2, 6}, Case{3, 7}, Case{10, 25}}) {  // 5 × 1.2^(n − 1), truncated
    StartLevel(c.level, 4);
    EXPECT_EQ(state.CoinPerReward(), c.coins) << "level " << c.level;
  }
}

TEST_F(KillRewardTest, EveryKillCountsARewardAndBurstsThreeCoinsFromItsScreenPoint) {
  StartLevel(1, 4);
  EXPECT_TRUE(bursts.empty());  // the schedule's Current 0 message pays nothing
  for (int i = 0; i < 4; ++i) Kill({1.f + i, 2, 3});
  EXPECT_EQ(state.RewardCount(), 4);
  EXPECT_EQ(state.CoinsRewardAmount(), 20);
  ASSERT_EQ(bursts.size(), 4u);
  EXPECT_EQ(bursts[0], (UIItemExplosionCommand{UIItemExplosionType::Coins, 3, {10, 20}, true, 0}));
  EXPECT_EQ(bursts[3].startPosition, Vector2(40, 20));
  // A level without schedule entries pays nothing for kills.
  bus.GetDispatcher<LevelProgressionMessage>().Value({0, 0});
  Publish(GameStatus::Running);
  Kill();
  EXPECT_EQ(state.RewardCount(), 0);
  EXPECT_EQ(bursts.size(), 4u);
}

TEST_F(KillRewardTest, TheCollectTextShowsThePayoutAfterItsDelay) {
  auto& go = scene().CreateObject("coins");
  auto& text = go.AddComponent<engine::ui::Text>();
  auto& renderer = go.AddComponent<CoinsCollectTextRenderer>();
  renderer.spriteIndex = 2;
  renderer.delaySec = 0.5f;
  scene().container().Inject(renderer);
  StartLevel(1, 10);
  for (int i = 0; i < 4; ++i) Kill();
  Frames(20);
  EXPECT_NE(text.text, "<sprite index=2> 20");
  Frames(15);
  EXPECT_EQ(text.text, "<sprite index=2> 20");

  state.CoinPerReward(375);  // read when the delayed delivery arrives
  state.Inc();
  state.Inc();
  state.Reset();
  for (int i = 0; i < 4; ++i) state.Inc();
  Frames(35);
  EXPECT_EQ(text.text, "<sprite index=2> 1.50k");
}

TEST_F(KillRewardTest, ACollectTextWithoutATextFailsTheInjection) {
  auto& renderer = scene().CreateObject("bare").AddComponent<CoinsCollectTextRenderer>();
  EXPECT_THROW(scene().container().Inject(renderer), engine::InvalidOperationException);
}

TEST(InsectKillRewardState, PublishesItselfOnCountChangesOnly) {
  InsectKillRewardState state;
  std::vector<int> seen;
  state.Observable().Subscribe([&](InsectKillRewardState* s) { seen.push_back(s->RewardCount()); });
  state.Inc();
  state.CoinPerReward(3);
  state.Inc();
  state.Reset();
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 0}));
}

TEST(InsectKillRewardState, SetTurnsAPayoutIntoACountOneAboveTheQuotient) {
  struct Case {
    int perKill, coins, count;
  };
  for (auto c : {Case{3, 10, 4}, Case{0, 10, 1}, Case{5, 0, 1},
                 Case{-1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}}) {
    InsectKillRewardState state;
    state.CoinPerReward(c.perKill);
    state.Set(c.coins);
    EXPECT_EQ(state.RewardCount(), c.count) << c.coins << " / " << c.perKill;
  }
}

TEST(InsectKillRewardState, APayoutBeyondThe32BitRangeIsHeldAtItsTop) {
  InsectKillRewardState state;
  state.CoinPerReward(1'500'000'000);
  state.Inc();
  state.Inc();
  EXPECT_EQ(state.CoinsRewardAmount(), std::numeric_limits<int>::max());
}

TEST(LevelProgressionMessage, UpdateKillKeepsTheTotalAndDropsThePosition) {
  LevelProgressionMessage m({7, 2}, {1, 2, 3});
  LevelProgressionMessage u = m.UpdateKill(5);
  EXPECT_EQ(u.Progression, Quenvar::SDK::Progression(7, 5));
  EXPECT_EQ(u.worldPosition, Vector3(0, 0, 0));
}
