#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/common/QvTime.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameStatus.h"
#include "game/hud/HudRenderers.h"
#include "game/progression/IdleLevel.h"
#include "game/tutorial/TutorialStep.h"
#include "kit/ui/UIPanelName.h"
#include "support/GameScene.h"
#include "support/Player.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;
using Quenvar::IDS::UIPanelName;
using Quenvar::SDK::WalletCurrency;

namespace {

constexpr const char* kUpgradeTab = "Canvas/BottomBar/Body/UpgradeTab";
constexpr const char* kMainTab = "Canvas/BottomBar/Body/MainTab";
constexpr const char* kBadge = "Canvas/BottomBar/Body/UpgradeTab/Badge";
// Screen pixels, bottom left: the two tabs and the Upgrades panel's Hammer button.
constexpr engine::Vector2 kMainTabAt{135, 50};
constexpr engine::Vector2 kUpgradeTabAt{405, 50};
constexpr engine::Vector2 kBuyHammerAt{414, 670};

/// Leaves the tutorial behind in a data folder, as a player past it has.
void StoreTutorialCompleted(const std::string& dataDir) {
  testsupport::GameScene game(dataDir);
  game.Get<Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>().Set<TutorialStep>("tuto.step",
                                                                                 TutorialStep::Completed);
  game.rt->RunFrame();  // the store writes it
}

/// The game as the runner starts it, past the tutorial, with a player on the input path.
class GameSceneBottomBarTest : public ::testing::Test {
 protected:
  GameSceneBottomBarTest() {
    StoreTutorialCompleted(dir.str());
    game = std::make_unique<testsupport::GameScene>(dir.str(), false, nullptr, true);
    player = std::make_unique<testsupport::Player>(*game->rt);
    game->rt->AddSystem(*player);
    game->rt->RunFrames(30);
  }
  ~GameSceneBottomBarTest() override {
    game->rt->RemoveSystem(*player);
    Quenvar::Sdk::QvTime::scale = 1;  // the status controller sets it
  }
  void Tap(engine::Vector2 at) {
    player->Tap(at);
    game->rt->RunFrames(30);  // past the panels' transitions
  }
  engine::GameObject& Find(const char* path) { return *game->scene->Find(path); }
  UIBottomBarItemRenderer& Tab(const char* path) {
    return *Find(path).GetComponent<UIBottomBarItemRenderer>();
  }
  UIPanelName Panel() { return game->Get<Quenvar::SDK::ISignal>().GetDispatcher<UIPanelName>().Value(); }
  Quenvar::SDK::IWallet& Wallet() { return game->Get<Quenvar::SDK::IWallet>(); }
  /// The tab's look: its background sprite and height.
  static std::string Look(UIBottomBarItemRenderer& tab) {
    return tab.target->sprite.path() + " " + std::to_string(static_cast<int>(tab.targetRect->sizeDelta.y));
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::GameScene> game;
  std::unique_ptr<testsupport::Player> player;  // leaves before the runtime
};

const std::string kSelected = "sprites/bar/tab_selected.json 200";
const std::string kNormal = "sprites/bar/tab_normal.json 170";

}  // namespace

TEST_F(GameSceneBottomBarTest, TabTapsSwitchThePanelAndAnUnlockedTabHighlightsItself) {
  ASSERT_EQ(Panel(), UIPanelName::Main);
  EXPECT_TRUE(Find("Canvas/BottomBar").activeInHierarchy());
  EXPECT_EQ(Look(Tab(kMainTab)), kSelected);
  EXPECT_TRUE(Tab(kUpgradeTab).isLocked());

  // A locked tab still shows its panel, but keeps its look.
  Tap(kUpgradeTabAt);
  EXPECT_EQ(Panel(), UIPanelName::Upgrade);
  EXPECT_TRUE(Find("Canvas/UpgradePanel").activeSelf());
  EXPECT_FALSE(Find("Canvas/MainPanel").activeSelf());
  EXPECT_TRUE(Find("Canvas/BottomBar").activeSelf());
  EXPECT_EQ(Look(Tab(kMainTab)), kNormal);
  EXPECT_EQ(Look(Tab(kUpgradeTab)), kNormal);

  Tap(kMainTabAt);
  EXPECT_EQ(Panel(), UIPanelName::Main);
  EXPECT_TRUE(Find("Canvas/MainPanel").activeSelf());
  EXPECT_FALSE(Find("Canvas/UpgradePanel").activeSelf());
  EXPECT_EQ(Look(Tab(kMainTab)), kSelected);

  Tab(kUpgradeTab).SetUnlock(true);
  Tap(kUpgradeTabAt);
  EXPECT_EQ(Look(Tab(kUpgradeTab)), kSelected);
  EXPECT_EQ(Look(Tab(kMainTab)), kNormal);

  // The bar leaves with the menus: PLAY starts the level from the Main panel.
  Tap(kMainTabAt);
  Tap({270, 210});
  EXPECT_EQ(Panel(), UIPanelName::Battle);
  EXPECT_FALSE(Find("Canvas/BottomBar").activeSelf());
}

TEST_F(GameSceneBottomBarTest, TheBadgeShowsWhileCoinsCoverTheCheapestUpgrade) {
  engine::GameObject& badge = Find(kBadge);
  EXPECT_FALSE(badge.activeSelf());
  Wallet().Set(WalletCurrency::Coin, 9);  // Hammer and Life cost 10, Force 15
  EXPECT_FALSE(badge.activeSelf());
  Wallet().Set(WalletCurrency::Coin, 10);
  EXPECT_TRUE(badge.activeInHierarchy());

  // Buying on the Upgrades panel spends the coins, and the badge goes.
  Tap(kUpgradeTabAt);
  Tap(kBuyHammerAt);
  EXPECT_EQ(game->Get<IdleLevelGroup>().Get(IdleLevelId::Hammer)->Level(), 1);
  EXPECT_EQ(Wallet().Fortune(WalletCurrency::Coin), 0);
  EXPECT_FALSE(badge.activeSelf());
  EXPECT_EQ(game->scene->Find("Canvas/UpgradePanel/Body/Tracks/Hammer/Value")
                ->GetComponent<engine::ui::Text>()
                ->text,
            "4/sec");
}

TEST(GameSceneBottomBar, AnUnlockedTabStaysUnlockedAfterARestart) {
  testsupport::TempDir dir;
  StoreTutorialCompleted(dir.str());
  auto upgradeTab = [](testsupport::GameScene& game) -> UIBottomBarItemRenderer& {
    return *game.scene->Find(kUpgradeTab)->GetComponent<UIBottomBarItemRenderer>();
  };
  {
    testsupport::GameScene game(dir.str());
    EXPECT_TRUE(upgradeTab(game).isLocked());
    EXPECT_EQ(upgradeTab(game).icon->sprite.path(), "sprites/bar/icon_lock.json");
    game.rt->RunFrames(2);
  }
  {
    testsupport::GameScene game(dir.str());
    ASSERT_TRUE(upgradeTab(game).isLocked());  // a restart alone unlocks nothing
    game.Get<Quenvar::SDK::ISignal>().GetDispatcher<GameStatus>().Value(GameStatus::Win);
    EXPECT_FALSE(upgradeTab(game).isLocked());
    game.rt->RunFrame();  // the store writes it
  }
  testsupport::GameScene game(dir.str());
  EXPECT_FALSE(upgradeTab(game).isLocked());
  EXPECT_EQ(upgradeTab(game).icon->sprite.path(), "sprites/bar/icon_upgrade.json");
  EXPECT_TRUE(Quenvar::SDK::Dao<bool>(game.Get<Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>(),
                                      "bar.upgrade", false)
                  .Value());
  Quenvar::Sdk::QvTime::scale = 1;  // the status controller sets it
}
