#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/LevelSignal.h"
#include "core/economy/Wallet.h"
#include "core/signal/Signal.h"
#include "core/storage/Dao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "game/debug/DebugConsoleController.h"
#include "game/flow/GameStatus.h"
#include "kit/audio/ISound.h"
#include "kit/ui/UIPanelName.h"
#include "support/EngineFixture.h"

using Quenvar::Game::GameStatus;
using Quenvar::IDS::UIPanelName;
using Quenvar::SDK::LevelSignal;
using Quenvar::SDK::WalletCurrency;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

/// Keeps what the page adds.
class RecordingConsole final : public Quenvar::SDK::IDebugConsole {
 public:
  struct Button {
    std::string label;
    std::function<void()> action;
    engine::Color color;
  };
  void RegisterDevice(const std::string&) override {}
  void AddButton(const std::string& label, std::function<void()> action, engine::Color color) override {
    buttons.push_back({label, std::move(action), color});
  }
  void ForceActive(bool) override {}
  void Register(engine::GameObject&, engine::GameObject&, engine::ui::Button&, engine::GameObject&,
                engine::Transform&) override {}
  Button& Find(const std::string& label) {
    for (auto& b : buttons)
      if (b.label == label) return b;
    throw std::runtime_error("no button " + label);
  }
  std::vector<Button> buttons;
};

class SilentSound final : public Quenvar::Sdk::ISound {
 public:
  void Play(Quenvar::IDS::SoundId) override {}
  void PlayPitch(Quenvar::IDS::SoundId, float, float) override {}
  void ResetPitch(Quenvar::IDS::SoundId, float) override {}
  void PlayPitchRandom(Quenvar::IDS::SoundId, float, float) override {}
  bool IsActive() const override { return true; }
  void IsActive(bool) override {}
};

class DebugConsoleControllerTest : public testsupport::EngineFixture {
 protected:
  DebugConsoleControllerTest() {
    std::vector<Quenvar::Game::Wallet::Pair> pairs;
    pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(store, "w.coins", 0));
    pairs.emplace_back(WalletCurrency::Ham, std::make_unique<Quenvar::SDK::Dao<int>>(ham, "w.ham", 0));
    wallet = std::make_unique<Quenvar::Game::Wallet>(std::move(pairs));
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::IDebugConsole>(console);
    c.BindInstance<Storage::IDocumentDB>(store);
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Quenvar::SDK::IWallet>(*wallet);
    c.BindInstance<Quenvar::Sdk::ISound>(sound);
  }
  std::unique_ptr<Quenvar::Game::DebugConsoleController> Make() {
    return scene().container().Instantiate<Quenvar::Game::DebugConsoleController>();
  }

  RecordingConsole console;
  Storage::MemoryDocumentDB store;
  Storage::MemoryDocumentDB ham;
  Quenvar::SDK::Signal bus;
  SilentSound sound;
  std::unique_ptr<Quenvar::Game::Wallet> wallet;
};

}  // namespace

TEST_F(DebugConsoleControllerTest, ThePageIsAddedOnceOneFrameAfterInjectionInItsOrderAndColours) {
  auto controller = Make();
  EXPECT_TRUE(console.buttons.empty());  // the panel registers during the same injection pass
  Frames(1);
  Frames(5);

  const engine::Color red(1, 0, 0, 1), green(0, 1, 0, 1), blue(0, 0, 1, 1),
      yellow(1, 235.f / 255, 4.f / 255, 1);
  struct Row {
    const char* label;
    engine::Color color;
  };
  const Row page[] = {{"RES", red},
                      {"W1k", red},
                      {"W10k", red},
                      {"WH10k", red},
                      {"GSC", green},
                      {"Panel Win", blue},
                      {"Panel Fail", blue},
                      {"LVL $Restart", yellow},
                      {"LVL $Fail", yellow},
                      {"LVL $Completed", yellow},
                      {"LVL $SyncState", yellow}};
  ASSERT_EQ(console.buttons.size(), std::size(page));
  for (size_t i = 0; i < std::size(page); ++i) {
    SCOPED_TRACE(page[i].label);
    EXPECT_EQ(console.buttons[i].label, page[i].label);
    EXPECT_FLOAT_EQ(console.buttons[i].color.r, page[i].color.r);
    EXPECT_FLOAT_EQ(console.buttons[i].color.g, page[i].color.g);
    EXPECT_FLOAT_EQ(console.buttons[i].color.b, page[i].color.b);
    EXPECT_FLOAT_EQ(console.buttons[i].color.a, page[i].color.a);
  }
}

TEST_F(DebugConsoleControllerTest, WalletButtonsAddTheirAmountsAndResWipesTheStore) {
  auto controller = Make();
  Frames(1);
  wallet->Set(WalletCurrency::Coin, 5);
  console.Find("W1k").action();
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 1005);
  console.Find("W10k").action();
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Coin), 11005);
  // Wall material rises outside a level too (the status is Waiting here).
  console.Find("WH10k").action();
  EXPECT_EQ(wallet->Fortune(WalletCurrency::Ham), 10000);

  store.Set<int>("w.id", 4);
  ASSERT_TRUE(store.Contain("w.id"));
  console.Find("RES").action();
  EXPECT_FALSE(store.Contain("w.id"));
  EXPECT_FALSE(store.Contain("w.coins"));
  EXPECT_TRUE(ham.Contain("w.ham"));  // only the store it was given
}

TEST_F(DebugConsoleControllerTest, BusButtonsPublishTheirMessageAndNothingElse) {
  auto controller = Make();
  Frames(1);
  std::vector<GameStatus> statuses;
  std::vector<UIPanelName> panels;
  std::vector<LevelSignal> levels;
  auto a = bus.GetObservable<GameStatus>().Subscribe([&](GameStatus s) { statuses.push_back(s); });
  auto b = bus.GetObservable<UIPanelName>().Subscribe([&](UIPanelName p) { panels.push_back(p); });
  auto c = bus.GetObservable<LevelSignal>().Subscribe([&](LevelSignal l) { levels.push_back(l); });
  statuses.clear();
  panels.clear();
  levels.clear();

  console.Find("Panel Win").action();
  console.Find("Panel Fail").action();
  EXPECT_EQ(panels, (std::vector<UIPanelName>{UIPanelName::Win, UIPanelName::Fail}));
  EXPECT_TRUE(statuses.empty());

  console.Find("GSC").action();
  console.Find("GSC").action();  // whatever the current status
  EXPECT_EQ(statuses, (std::vector<GameStatus>{GameStatus::Win, GameStatus::Win}));

  console.Find("LVL $Restart").action();
  console.Find("LVL $Fail").action();
  console.Find("LVL $Completed").action();
  console.Find("LVL $SyncState").action();
  EXPECT_EQ(levels, (std::vector<LevelSignal>{LevelSignal::Restart, LevelSignal::Fail, LevelSignal::Complete,
                                              LevelSignal::SyncState}));
  EXPECT_EQ(panels.size(), 2u);
  a.Dispose();
  b.Dispose();
  c.Dispose();
}

TEST_F(DebugConsoleControllerTest, AControllerGoneBeforeTheFrameAddsNothing) {
  Make().reset();
  Frames(2);
  EXPECT_TRUE(console.buttons.empty());
}
