/*
 * Checks how a published game status becomes a panel, a level signal and a game time scale. The
 * fixture listens on the panel and level channels before it creates the controller, and logs each
 * message with the scale in force at that moment. Comparing that log shows both which messages go
 * out and whether they go out before or after the scale changes.
 */
#include <string>
#include <vector>

#include "core/common/LevelSignal.h"
#include "core/common/QvTime.h"
#include "game/flow/GameStatusController.h"
#include "support/UiFixture.h"

using namespace Quenvar::Game;
using Quenvar::IDS::UIPanelName;
using Quenvar::SDK::LevelSignal;

namespace {
class GameStatusControllerTest : public testsupport::UiFixture {
 protected:
  GameStatusControllerTest() {
    Quenvar::Sdk::QvTime::scale = 1;
    bus.GetObservable<UIPanelName>().Subscribe([this](UIPanelName n) {
      order.push_back("panel " + std::to_string(static_cast<int>(n)) + " scale " +
                      std::to_string(static_cast<int>(Quenvar::Sdk::QvTime::scale)));
    });
    bus.GetObservable<LevelSignal>().Subscribe([this](LevelSignal s) {
      order.push_back("level " + std::to_string(static_cast<int>(s)) + " scale " +
                      std::to_string(static_cast<int>(Quenvar::Sdk::QvTime::scale)));
    });
    // Drops whatever the subscriptions themselves logged, so the log starts with what injecting
    // the controller causes.
    order.clear();
    Inject(scene().CreateObject("status").AddComponent<GameStatusController>());
  }
  // The scale is static and outlives the fixture; a test that ends at 0 would leave game time
  // frozen for whatever runs next.
  ~GameStatusControllerTest() override { Quenvar::Sdk::QvTime::scale = 1; }
  void Publish(GameStatus s) { bus.GetDispatcher<GameStatus>().Value(s); }
  std::vector<std::string> order;
};
}  // namespace

TEST_F(GameStatusControllerTest, WaitingAtConstructionShowsMainAndFreezesGameTime) {
  EXPECT_EQ(order, std::vector<std::string>{"panel 10 scale 1"});
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 0.f);
}

TEST_F(GameStatusControllerTest, EachStatusShowsItsPanelThenSetsTheScale) {
  order.clear();
  Publish(GameStatus::Running);
  Publish(GameStatus::Running);
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 1.f);
  Publish(GameStatus::Win);
  Publish(GameStatus::Fail);
  // Each panel entry carries the scale left by the status before it. The first Running still sees
  // the 0 set by Waiting, the repeated one is shown again and sees 1. Win sends its panel and then
  // the level signal at scale 1 and freezes time afterwards, which is why Fail's panel reads 0.
  EXPECT_EQ(order, (std::vector<std::string>{"panel 20 scale 0", "panel 20 scale 1", "panel 1 scale 1",
                                             "level 2 scale 1", "panel 7 scale 0"}));
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 0.f);
}

TEST_F(GameStatusControllerTest, AnUnknownStatusFailsInsideThePublication) {
  Publish(GameStatus::Running);
  EXPECT_THROW(Publish(static_cast<GameStatus>(9)), engine::SystemException);
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 1.f);  // unchanged for that value
  EXPECT_TRUE(GameStatusExtension::IsEnd(GameStatus::Win));
  EXPECT_FALSE(GameStatusExtension::IsEnd(GameStatus::Running));
}
