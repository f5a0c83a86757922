#include <memory>

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/bootstrap/GameTypes.h"
#include "core/common/Level.h"
#include "game/flow/GameStatus.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/progression/IdleLevel.h"
#include "support/GameScene.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;
using Quenvar::SDK::WalletCurrency;

namespace {

/// The real game scene on a fresh player-data folder.
class GameSceneHudTest : public ::testing::Test {
 protected:
  GameSceneHudTest() { rt->RunFrames(2); }
  /// A mouse click at screen pixels (x, y), bottom left.
  void Click(float x, float y) {
    auto& es = engine::ui::EventSystem::Current();
    es.PointerDown(-1, {x, y});
    es.PointerUp(-1, {x, y});
    rt->RunFrames(2);
  }
  std::string TextOf(const char* path) { return scene->Find(path)->GetComponent<engine::ui::Text>()->text; }
  template <class T>
  T& Get() {
    return game.Get<T>();
  }

  testsupport::TempDir dir;
  testsupport::GameScene game{dir.str()};
  std::unique_ptr<engine::Runtime>& rt = game.rt;
  engine::Scene* scene = game.scene;
};

}  // namespace

TEST_F(GameSceneHudTest, CoinsBuyTheHammerUpgradeFromTheMainPanel) {
  EXPECT_EQ(TextOf("Canvas/MainPanel/Body/Levels/Current"), "Level 1");
  auto& hammer = *Get<IdleLevelGroup>().Get(IdleLevelId::Hammer);
  Click(110, 380);  // the Hammer button, without coins
  EXPECT_EQ(hammer.Level(), 0);
  Get<Quenvar::SDK::IWallet>().Set(WalletCurrency::Coin, 25);
  rt->RunFrames(2);
  Click(110, 380);
  EXPECT_EQ(hammer.Level(), 1);
  EXPECT_EQ(Get<Quenvar::SDK::IWallet>().Fortune(WalletCurrency::Coin), 15);
  EXPECT_EQ(TextOf("Canvas/MainPanel/Body/Upgrades/Hammer/Value"), "2.5/sec");
}

TEST_F(GameSceneHudTest, TheBattleHudShowsTheWallMaterialAndTheLevelTotal) {
  Get<Quenvar::SDK::ISignal>().GetDispatcher<GameStatus>().Value(GameStatus::Running);
  rt->RunFrames(10);  // the first refilled unit comes after half a second
  EXPECT_EQ(TextOf("Canvas/BattlePanel/Body/Walls/Count"), "60");
  Get<Quenvar::SDK::IWallet>().Set(WalletCurrency::Ham, 0);
  rt->RunFrames(2);
  EXPECT_TRUE(scene->Find("Canvas/BattlePanel/Body/OutOfWalls/Message")->activeSelf());
}

TEST_F(GameSceneHudTest, KillingTheWholeScheduleWinsAndCollectingPaysAndLoadsTheNextLevel) {
  auto& bus = Get<Quenvar::SDK::ISignal>();
  auto& status = bus.GetDispatcher<GameStatus>();
  status.Value(GameStatus::Running);
  rt->RunFrames(2);
  for (int i = 0; i < 8; ++i) bus.GetDispatcher<InsectDestroyMessage>().Value({{0, 10, 0}, true});  // the world's eight
  EXPECT_EQ(status.Value(), GameStatus::Win);
  rt->RunFrames(40);  // the Win panel comes in
  EXPECT_EQ(TextOf("Canvas/WinPanel/Body/Payout"), "<sprite index=3> 8");
  Click(270, 210);  // COLLECT
  EXPECT_EQ(Get<Quenvar::SDK::IWallet>().Fortune(WalletCurrency::Coin), 8);  // 1 coin a kill on level 1
  rt->RunFrames(100);
  EXPECT_EQ(bus.GetDispatcher<Quenvar::SDK::Level>().Value().Number, 2);
  EXPECT_EQ(TextOf("Canvas/MainPanel/Body/Levels/Current"), "Level 2");
}
