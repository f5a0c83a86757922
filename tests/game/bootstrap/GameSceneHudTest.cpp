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
#include "game/progression/IdleLevel.h"
#include "support/GameScene.h"
#include "support/PlaySession.h"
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
  EXPECT_EQ(TextOf("Canvas/MainPanel/Body/Upgrades/Hammer/Value"), "4/sec");
}

TEST_F(GameSceneHudTest, TheBattleHudShowsTheWallMaterialAndTheLevelTotal) {
  Get<Quenvar::SDK::ISignal>().GetDispatcher<GameStatus>().Value(GameStatus::Running);
  rt->RunFrames(10);  // the first refilled unit comes after half a second
  EXPECT_EQ(TextOf("Canvas/BattlePanel/Body/Walls/Count"), "60");
  Get<Quenvar::SDK::IWallet>().Set(WalletCurrency::Ham, 0);
  rt->RunFrames(2);
  EXPECT_TRUE(scene->Find("Canvas/BattlePanel/Body/OutOfWalls/Message")->activeSelf());
}

TEST(GameSceneHudPlay, AWonLevelShowsItsPayoutAndCollectingPaysAndShowsTheNextLevel) {
  testsupport::TempDir dir;
  testsupport::PlaySession play(dir.str() + "/data");
  auto text = [&play](const char* path) { return play.game->scene->Find(path)->GetComponent<engine::ui::Text>()->text; };
  play.player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  play.RunUntilTheLevelEnds(90);
  ASSERT_EQ(play.Status(), GameStatus::Win);
  play.player->think = nullptr;
  play.RunSeconds(0.7);  // the Win panel comes in
  const int payout = 3 * play.Kills();  // level 1 pays 3 coins a kill
  EXPECT_EQ(text("Canvas/WinPanel/Body/Payout"), "<sprite index=3> " + std::to_string(payout));
  play.player->Tap(testsupport::PlaySession::kPlay);  // COLLECT
  play.RunSeconds(0.2);
  EXPECT_EQ(play.game->Get<Quenvar::SDK::IWallet>().Fortune(WalletCurrency::Coin), payout);
  play.RunSeconds(2);
  EXPECT_EQ(play.Bus().GetDispatcher<Quenvar::SDK::Level>().Value().Number, 2);
  EXPECT_EQ(text("Canvas/MainPanel/Body/Levels/Current"), "Level 2");
}
