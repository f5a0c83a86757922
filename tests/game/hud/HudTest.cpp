/*
 * Checks the HUD parts that react to signals: localized terms, the current and next level texts,
 * the bottom bar's tabs and the component that unlocks a tab. The fixture installs a made-up term
 * table and binds an in-memory database, then builds tabs by hand as a scene would. Tests publish
 * a panel, level or status on the bus and read the result from the sprites, sizes and texts. A tab
 * also picks up the values already current when it is injected, so what was published before its
 * creation matters.
 */
#include <gmock/gmock.h>

#include "core/common/Level.h"
#include "core/storage/Dao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/loc/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flow/GameStatus.h"
#include "game/hud/HudRenderers.h"
#include "game/hud/LocalizationTerms.h"
#include "support/UiFixture.h"

using namespace Quenvar::Game;
using Quenvar::IDS::UIPanelName;
using Quenvar::SDK::Level;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

// Four bytes per pixel, all 255, make an opaque white image. The content never matters: sprites
// are told apart by pointer, and the lock and the icon also by size.
std::shared_ptr<engine::Sprite> Pixels(int w, int h) {
  return engine::Sprite::FromPixels(w, h, std::vector<std::uint8_t>(static_cast<size_t>(w * h * 4), 255));
}

class HudTest : public testsupport::UiFixture {
 protected:
  HudTest() {
    nlohmann::json terms = {{"languages", {"en", "fr"}}, {"terms", nlohmann::json::object()}};
    // Each text is the language and the term's own name, so a getter that reads the wrong term
    // gives a visibly different string.
    for (const char* t : kTerms) terms["terms"][t] = {{"en", std::string("en:") + t}, {"fr", std::string("fr:") + t}};
    // Replaces the generated entry for Level with real words, because the level display puts a
    // number after it.
    terms["terms"]["Level"] = {{"en", "Level"}, {"fr", "Niveau"}};
    engine::Localization::Install("terms.json", terms);
    scene().container().BindInstance<Storage::IDocumentDB>(db);
  }
  // The installed table is global state, and without the reset it would reach tests outside this
  // fixture.
  ~HudTest() override { engine::Localization::Reset(); }

  /// A tab for `panel` with its background, icon and optional extra object.
  UIBottomBarItemRenderer& Tab(UIPanelName panel, bool startLocked, bool withExtra) {
    auto& go = Rect("tab", 0, 0, 200, 100);
    go.SetActive(false);  // as a scene loads it: fields and injection before it is enabled
    go.AddComponent<engine::ui::Image>();
    go.AddComponent<engine::ui::Button>();
    auto& icon = Rect("icon", 0, 0, 10, 10, &go).AddComponent<engine::ui::Image>();
    auto& tab = go.AddComponent<UIBottomBarItemRenderer>();
    tab.startLocked = startLocked;
    tab.panelName = panel;
    tab.target = go.GetComponent<engine::ui::Image>();
    tab.icon = &icon;
    tab.targetRect = static_cast<engine::RectTransform*>(&go.transform());
    tab.selecte = engine::AssetRef<engine::Sprite>(selected);
    tab.normal = engine::AssetRef<engine::Sprite>(normal);
    tab.lockSprite = engine::AssetRef<engine::Sprite>(lock);
    tab.iconSprite = engine::AssetRef<engine::Sprite>(iconSprite);
    tab.selectedHeight = 140;
    tab.noramlHeight = 100;
    // Left unset otherwise, which is how a tab without an extra object is tested.
    if (withExtra) tab.disableOnActive = &Rect("extra", 0, 0, 5, 5, &go);
    Inject(tab);
    go.SetActive(true);
    return tab;
  }
  void Show(UIPanelName p) { bus.GetDispatcher<UIPanelName>().Value(p); }
  static float Height(UIBottomBarItemRenderer& t) { return t.targetRect->sizeDelta.y; }

  static constexpr const char* kTerms[] = {"spriteSpeed", "spriteCoin", "Level", "unlock", "max",
                                           "tuto_upgrade_hammer", "tuto_upgrade_force", "tuto_unlock",
                                           "tuto_obstacle", "tuto_goal", "tuto_draw", "tuto_area_x2",
                                           "tuto_hammer_empty", "tuto_continue", "tuto_continue_upgrading",
                                           "tuto_unlock_on_map"};
  Storage::MemoryDocumentDB db;
  std::shared_ptr<engine::Sprite> selected = Pixels(4, 4), normal = Pixels(4, 4), lock = Pixels(24, 30),
                                  iconSprite = Pixels(48, 40);
};

}  // namespace

TEST_F(HudTest, EveryTermReadsItsOwnTextInTheCurrentLanguage) {
  using T = LocalizationTerms;
  const std::pair<std::string (*)(), const char*> table[] = {
      {&T::spriteSpeed, LocalizationTermNames::spriteSpeed},
      {&T::spriteCoin, LocalizationTermNames::spriteCoin},
      {&T::unlock, LocalizationTermNames::unlock},
      {&T::max, LocalizationTermNames::max},
      {&T::tuto_upgrade_hammer, LocalizationTermNames::tuto_upgrade_hammer},
      {&T::tuto_upgrade_force, LocalizationTermNames::tuto_upgrade_force},
      {&T::tuto_unlock, LocalizationTermNames::tuto_unlock},
      {&T::tuto_obstacle, LocalizationTermNames::tuto_obstacle},
      {&T::tuto_goal, LocalizationTermNames::tuto_goal},
      {&T::tuto_draw, LocalizationTermNames::tuto_draw},
      {&T::tuto_area_x2, LocalizationTermNames::tuto_area_x2},
      {&T::tuto_hammer_empty, LocalizationTermNames::tuto_hammer_empty},
      {&T::tuto_continue, LocalizationTermNames::tuto_continue},
      {&T::tuto_continue_upgrading, LocalizationTermNames::tuto_continue_upgrading},
      {&T::tuto_unlock_on_map, LocalizationTermNames::tuto_unlock_on_map},
  };
  // Walks the getters and their name constants in pairs, so two swapped getters fail here even
  // though both terms exist.
  for (auto [read, name] : table) EXPECT_EQ(read(), std::string("en:") + name);
  engine::Localization::Current().SetLanguage("fr");
  for (auto [read, name] : table) EXPECT_EQ(read(), std::string("fr:") + name);
  // Checked apart from the table because its texts do not follow the prefix pattern.
  EXPECT_EQ(LocalizationTerms::Level(), "Niveau");
}

TEST_F(HudTest, TheLevelDisplayFollowsTheLevelChannel) {
  auto& go = Rect("levels", 0, 0, 100, 100);
  auto& current = Rect("current", 0, 0, 10, 10, &go).AddComponent<engine::ui::Text>();
  auto& next = Rect("next", 0, 0, 10, 10, &go).AddComponent<engine::ui::Text>();
  auto& display = go.AddComponent<UICurrentAndNextLevelRenderer>();
  display.current = &current;
  display.next = &next;
  Inject(display);
  // No level has been published yet, so the display starts from level 0 and shows 1 as the next.
  EXPECT_EQ(current.text, "Level 0");
  EXPECT_EQ(next.text, "Level 1");
  // Switched after the display was set up, so the French word below shows that the term is not
  // kept from injection.
  engine::Localization::Current().SetLanguage("fr");
  bus.GetDispatcher<Level>().Value(Level(7, 0, 0, false, 0));
  EXPECT_EQ(current.text, "Niveau 7");
  EXPECT_EQ(next.text, "Niveau 8");
}

TEST_F(HudTest, AnUnlockedTabHighlightsWhileItsPanelShows) {
  auto& tab = Tab(UIPanelName::Battle, false, true);
  EXPECT_EQ(tab.icon->sprite.get(), iconSprite.get());
  Show(UIPanelName::Battle);
  EXPECT_EQ(tab.target->sprite.get(), selected.get());
  EXPECT_EQ(Height(tab), 140);
  EXPECT_FALSE(tab.disableOnActive->activeSelf());
  Show(UIPanelName::Main);
  EXPECT_EQ(tab.target->sprite.get(), normal.get());
  EXPECT_EQ(Height(tab), 100);
  EXPECT_TRUE(tab.disableOnActive->activeSelf());

  // Main is already the current panel when this tab is created, so it must come up highlighted
  // without another publication.
  auto& plain = Tab(UIPanelName::Main, false, false);  // no extra object: sprite and height only
  EXPECT_EQ(plain.target->sprite.get(), selected.get());
}

TEST_F(HudTest, ALockedTabKeepsItsLookButStillSwitchesThePanel) {
  auto& tab = Tab(UIPanelName::Win, true, true);
  EXPECT_EQ(tab.icon->sprite.get(), lock.get());
  auto& iconRect = static_cast<engine::RectTransform&>(tab.icon->transform());
  // The icon's rectangle was created as 10 x 10, so this size can only come from the sprite.
  EXPECT_EQ(iconRect.sizeDelta, engine::Vector2(24, 30));  // the lock's own size
  Show(UIPanelName::Win);
  // A locked tab leaves its background alone: the image still has no sprite, not even the normal
  // one. The height of 100 is the one the rectangle was created with, where a highlight would make
  // it 140.
  EXPECT_EQ(tab.target->sprite.get(), nullptr);
  EXPECT_EQ(Height(tab), 100);
  std::vector<UIPanelName> shown;
  bus.GetObservable<UIPanelName>().Subscribe([&](UIPanelName p) { shown.push_back(p); });
  tab.HandleClick();
  Frames(2);
  // The first Win is the current value, delivered on subscribing; the second comes from the click.
  // A locked tab thus publishes its panel even when that panel is already showing.
  EXPECT_THAT(shown, ::testing::ElementsAre(UIPanelName::Win, UIPanelName::Win));

  tab.SetUnlock(true);
  EXPECT_EQ(tab.icon->sprite.get(), iconSprite.get());
  EXPECT_EQ(iconRect.sizeDelta, engine::Vector2(48, 40));
}

TEST_F(HudTest, AnUnlockIsRememberedAndAppliedAtSetUp) {
  struct Case {
    const char* name;
    bool remembered;
    GameStatus unlockOn;
    bool unlockedAtSetUp;
  };
  const Case cases[] = {
      {"first run, unlocks on Win", false, GameStatus::Win, false},
      {"remembered", true, GameStatus::Win, true},
      {"unlocks on the status already current", false, GameStatus::Waiting, true},
  };
  for (const Case& c : cases) {
    // The database is shared by all the cases, so each one needs its own key or an earlier unlock
    // would be remembered for it.
    std::string key = std::string("tab.") + c.name;
    if (c.remembered) db.Set<bool>(key, true);
    auto& tab = Tab(UIPanelName::Win, true, false);
    auto& unlock = tab.gameObject().AddComponent<UIBottomUnlockWhenGameStatus>();
    unlock.itemBar = &tab;
    unlock.gameStatus = c.unlockOn;
    unlock.daoKey = key;
    // Both ways to be unlocked at set-up are decided here: a stored true under the key, or a
    // current status equal to the awaited one. The first case has neither and stays locked until
    // Win is published below.
    Inject(unlock);
    EXPECT_EQ(!tab.isLocked(), c.unlockedAtSetUp) << c.name;
    bus.GetDispatcher<GameStatus>().Value(GameStatus::Win);
    EXPECT_FALSE(tab.isLocked()) << c.name;
    // Holds for the third case as well, whose key was never set by the test: unlocking on the
    // current status stores the flag too.
    EXPECT_TRUE(db.Get<bool>(key, false)) << c.name;
    // Back to Waiting for the next round. If Win stayed current, the last case would not find its
    // awaited status at set-up and would start locked.
    bus.GetDispatcher<GameStatus>().Value(GameStatus::Waiting);
  }
}
