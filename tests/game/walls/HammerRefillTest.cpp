#include <gmock/gmock.h>

#include "core/common/QvTime.h"
#include "game/bootstrap/Settings.h"
#include "game/walls/HammerRefillController.h"
#include "kit/audio/IVibration.h"
#include "game/walls/WallsFixture.h"

using namespace wallstest;
using Game::GameStatus;
using Game::HammerProgression;
using Game::HammerRefillController;

namespace {

/// Start amount 10; the Hammer track is worth 30 a second in the fixture,
/// so each test sets its own rate through a fresh track.
class HammerRefillTest : public WallsTest {
 protected:
  HammerRefillTest() { SetStatus(GameStatus::Waiting); }
  ~HammerRefillTest() override { Quenvar::Sdk::QvTime::scale = 1; }

  HammerRefillController& Make(float perSecond) {
    rated = std::make_unique<Game::IdleLevelGroup>(db, "rated", std::vector{Track(Game::IdleLevelId::Hammer, perSecond)});
    settings.hammerStartAmount = 10;
    auto& c = scene().CreateObject("Refill").AddComponent<HammerRefillController>();
    c.Construct(bus, *wallet, *rated, settings);
    bus.GetObservable<HammerProgression>().Subscribe([this](const HammerProgression& p) {
      progress.push_back(p.Value.Current);
    });
    progress.clear();
    return c;
  }
  int Ham() { return wallet->Fortune(WalletCurrency::Ham); }

  std::unique_ptr<Game::IdleLevelGroup> rated;
  Game::Settings settings;
  std::vector<int> progress;
};

}  // namespace

TEST_F(HammerRefillTest, RefillPausesAfterEachSpending) {
  Make(2);
  SetStatus(GameStatus::Running);
  EXPECT_EQ(Ham(), 10);
  Frames(1);
  wallet->Spend(WalletCurrency::Ham, 3);
  Frames(59);  // just under a second after the spending
  EXPECT_EQ(Ham(), 7);
  EXPECT_TRUE(progress.empty() || progress.size() == 1);  // at most the first frame before it
  Frames(31);  // then one unit every half second
  EXPECT_EQ(Ham(), 8);
  Frames(30);
  EXPECT_EQ(Ham(), 9);
}

TEST_F(HammerRefillTest, ProgressReachesAHundredOnTheFrameThatPays) {
  Make(0.5f);
  SetStatus(GameStatus::Running);
  Frames(61);
  ASSERT_FALSE(progress.empty());
  EXPECT_NEAR(progress.back(), 50, 1);
  EXPECT_EQ(Ham(), 10);
  Frames(61);
  auto paid = std::find_if(progress.begin(), progress.end(), [](int p) { return p >= 100; });
  ASSERT_NE(paid, progress.end());
  EXPECT_EQ(Ham(), 11);
  ASSERT_NE(paid + 1, progress.end());
  EXPECT_LT(*(paid + 1), 100);  // the next frame shows the fraction left
}

TEST_F(HammerRefillTest, ARestartGivesTheStartAmountAgainAndNothingRunsOutsideALevel) {
  Make(2);
  SetStatus(GameStatus::Running);
  Frames(45);
  SetStatus(GameStatus::Win);
  int atWin = Ham();
  Frames(120);
  EXPECT_EQ(Ham(), atWin);
  SetStatus(GameStatus::Running);
  EXPECT_EQ(Ham(), 10);
}

TEST_F(HammerRefillTest, StoppedGameTimeRefillsNothing) {
  Make(2);
  SetStatus(GameStatus::Running);
  Frames(1);
  Quenvar::Sdk::QvTime::scale = 0;
  wallet->Spend(WalletCurrency::Ham, 5);  // still starts the pause
  size_t shown = progress.size();
  Frames(300);
  EXPECT_EQ(Ham(), 5);
  EXPECT_EQ(progress.size(), shown);
}

namespace {
struct CountingHaptics : Quenvar::SDK::IVibration {
  int failures = 0;
  bool IsActive() const override { return true; }
  void IsActive(bool) override {}
  void TransientHaptic(float, float) override {}
  void PresetSelection() override {}
  void PresetSuccess() override {}
  void PresetWarning() override {}
  void PresetFailureButton() override { ++failures; }
  void PresetRigidButton() override {}
  void PresetSoftButton() override {}
  void PresetLightButton() override {}
  void PresetMediumButton() override {}
  void PresetHeavyImpact() override {}
};
}  // namespace

TEST_F(HammerRefillTest, TheOutOfMaterialMessageShowsAtZeroAndHidesOnAFailure) {
  CountingHaptics haptics;
  auto& go = scene().CreateObject("message");
  auto& target = scene().CreateObject("text", &go.transform());
  target.SetActive(false);
  auto& message = go.AddComponent<Game::UIOutOfMovesMessage>();
  message.target = &target;
  message.Construct(bus, *wallet, haptics);
  wallet->Set(WalletCurrency::Ham, 1);
  SetStatus(GameStatus::Running);
  Frames(4);  // the watch starts three frames after Running
  EXPECT_FALSE(target.activeSelf());
  wallet->Spend(WalletCurrency::Ham, 1);
  EXPECT_TRUE(target.activeSelf());
  EXPECT_EQ(haptics.failures, 1);
  wallet->Add(WalletCurrency::Ham, 1);  // a refill does not hide it
  EXPECT_TRUE(target.activeSelf());
  wallet->Spend(WalletCurrency::Ham, 1);
  EXPECT_EQ(haptics.failures, 2);
  SetStatus(GameStatus::Win);  // a win changes nothing
  EXPECT_TRUE(target.activeSelf());
  SetStatus(GameStatus::Fail);
  EXPECT_FALSE(target.activeSelf());
  wallet->Set(WalletCurrency::Ham, 0);
  EXPECT_EQ(haptics.failures, 2);  // the watch ended

  SetStatus(GameStatus::Running);  // a level that starts with no material
  Frames(4);
  EXPECT_TRUE(target.activeSelf());
  SetStatus(GameStatus::Running);
  Frames(4);
  EXPECT_EQ(haptics.failures, 4);  // one watch per start, not two
}
