#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/loc/Culture.h"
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
#include "support/ScopedEnv.h"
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
  EXPECT_EQ(TextOf("Canvas/MainPanel/Body/Upgrades/Hammer/Value"), "3.25/sec");
}

// The upgrade value and the coin amount of the Main panel follow the
// player's numeric locale: LC_ALL, then LC_NUMERIC, then LANG.
TEST(GameSceneHudCulture, TheMainCardsWriteNumbersInThePlayersCulture) {
  if (engine::Culture::OfLocale("de_DE.UTF-8").decimalSeparator() != ",") {
    // CI makes one (.ci/run) and sets this, so there the case cannot pass by skipping.
    if (std::getenv("ANTWALL_REQUIRE_COMMA_LOCALE") != nullptr)
      FAIL() << "no de_DE.UTF-8 locale is installed";
    GTEST_SKIP() << "no de_DE.UTF-8 locale is installed";
  }
  struct Case {
    std::optional<std::string> lcAll, lcNumeric, lang;
    const char* value;
    const char* coins;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, "C", "3.25/sec", "1.50k"},
      {std::nullopt, std::nullopt, "de_DE.UTF-8", "3,25/sec", "1,50k"},
      {std::nullopt, "de_DE.UTF-8", "C", "3,25/sec", "1,50k"},
      {"C", "de_DE.UTF-8", "de_DE.UTF-8", "3.25/sec", "1.50k"},
      {"", "", "de_DE.UTF-8", "3,25/sec", "1,50k"},  // empty counts as unset
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang.value_or("-") + " / " + c.lcNumeric.value_or("-") + " / " + c.lcAll.value_or("-"));
    testsupport::ScopedEnv all("LC_ALL", c.lcAll), numeric("LC_NUMERIC", c.lcNumeric), lang("LANG", c.lang);
    testsupport::TempDir dir;
    testsupport::GameScene game(dir.str());
    game.rt->RunFrames(2);
    game.Get<Quenvar::SDK::IWallet>().Set(WalletCurrency::Coin, 1510);
    game.rt->RunFrames(2);
    auto& es = engine::ui::EventSystem::Current();
    es.PointerDown(-1, {110, 380});  // the Hammer card: 10 coins for level 1
    es.PointerUp(-1, {110, 380});
    game.rt->RunFrames(120);  // the coin counter runs to its new amount
    auto text = [&](const char* path) {
      return game.scene->Find(path)->GetComponent<engine::ui::Text>()->text;
    };
    EXPECT_EQ(text("Canvas/MainPanel/Body/Upgrades/Hammer/Value"), c.value);
    EXPECT_NE(text("Canvas/MainPanel/Body/Coins").find(c.coins), std::string::npos)
        << text("Canvas/MainPanel/Body/Coins");
  }
  engine::Culture::Reset();
}

TEST_F(GameSceneHudTest, TheBattleHudShowsTheWallMaterialAndTheLevelTotal) {
  Get<Quenvar::SDK::ISignal>().GetDispatcher<GameStatus>().Value(GameStatus::Running);
  rt->RunFrames(10);  // the first refilled unit comes after 0.4 s
  EXPECT_EQ(TextOf("Canvas/BattlePanel/Body/Walls/Count"), "50");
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
