#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/storage/MemoryDocumentDB.h"
#include "engine/Exceptions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "kit/audio/PlayerSetting.h"
#include "kit/audio/PlayerSettingDispatcher.h"
#include "kit/audio/PlayerSettingGoSwitch.h"
#include "kit/audio/PlayerSettingNameContainer.h"
#include "kit/audio/PlayerSettingSpriteRenderer.h"
#include "kit/audio/PlayerSettingsGoActive.h"
#include "support/UiFixture.h"

using namespace Quenvar::Game;
using Quenvar::IDS::PlayerSettingName;

namespace {

engine::AssetRef<engine::Sprite> SpriteNamed(const std::string& path) {
  return engine::AssetRef<engine::Sprite>(std::make_shared<engine::Sprite>(), path);
}

/// A scene with player settings bound over a memory store.
class PlayerSettingControlsTest : public testsupport::UiFixture {
 protected:
  PlayerSettingControlsTest() : settings(db) { scene().container().BindInstance<IPlayerSetting>(settings); }

  engine::GameObject& Row(PlayerSettingName name) {
    auto& row = Rect("row", 0, 0, 1000, 200);
    row.AddComponent<PlayerSettingNameContainer>().playerSettingName = name;
    return row;
  }

  Quenvar::SDK::Quenvar::SDK::Storage::MemoryDocumentDB db;
  PlayerSetting settings;
};

}  // namespace

TEST_F(PlayerSettingControlsTest, ATogglePressFlipsTheStoredChoiceAndEveryViewOfItAtOnce) {
  auto& row = Row(PlayerSettingName::Vibration);
  auto& toggle = Rect("toggle", 0, 0, 200, 200, &row);
  toggle.AddComponent<engine::ui::Image>();
  auto& button = toggle.AddComponent<engine::ui::Button>();
  Inject(toggle.AddComponent<PlayerSettingDispatcher>());

  auto& icon = Rect("icon", 300, 0, 100, 100, &row);
  auto& image = icon.AddComponent<engine::ui::Image>();
  auto& sprite = icon.AddComponent<PlayerSettingSpriteRenderer>();
  sprite.on = SpriteNamed("on");
  sprite.off = SpriteNamed("off");
  Inject(sprite);

  auto& onMark = Rect("onMark", 500, 0, 50, 50, &row);
  auto& offMark = Rect("offMark", 600, 0, 50, 50, &row);
  auto& goSwitch = row.AddComponent<PlayerSettingGoSwitch>();
  goSwitch.goOn = engine::Handle<engine::GameObject>(onMark);
  goSwitch.goOff = engine::Handle<engine::GameObject>(offMark);
  Inject(goSwitch);

  auto& badge = Rect("badge", 700, 0, 50, 50, &row);
  Inject(badge.AddComponent<PlayerSettingsGoActive>());
  Frames(1);  // the button's Start subscribes

  auto expectShown = [&](bool on) {
    EXPECT_EQ(image.sprite.path(), on ? "on" : "off");
    EXPECT_EQ(onMark.activeSelf(), on);
    EXPECT_EQ(offMark.activeSelf(), !on);
    EXPECT_EQ(badge.activeSelf(), on);
  };
  expectShown(true);  // a fresh install: on

  button.Click();
  Frames(1);
  EXPECT_TRUE(db.Contain("pls_2"));
  EXPECT_FALSE(settings.IsActive(PlayerSettingName::Vibration));
  expectShown(false);  // the hidden badge stays subscribed

  button.Click();
  Frames(1);
  EXPECT_TRUE(settings.IsActive(PlayerSettingName::Vibration));
  expectShown(true);
  EXPECT_FALSE(db.Contain("pls_1"));  // the other choice is untouched
}

TEST_F(PlayerSettingControlsTest, ASwitchWithOnlyItsOffObjectShowsItWhileTheChoiceIsOff) {
  settings.Set(PlayerSettingName::Sound, false);
  auto& row = Row(PlayerSettingName::Sound);
  auto& offMark = Rect("offMark", 0, 0, 50, 50, &row);
  offMark.SetActive(false);
  auto& goSwitch = row.AddComponent<PlayerSettingGoSwitch>();
  goSwitch.goOff = engine::Handle<engine::GameObject>(offMark);
  Inject(goSwitch);
  EXPECT_TRUE(offMark.activeSelf());
  settings.Set(PlayerSettingName::Sound, true);
  EXPECT_FALSE(offMark.activeSelf());
}

TEST_F(PlayerSettingControlsTest, ControlsAreDestroyedWithTheirObjectsAndHearNothingMore) {
  auto& row = Row(PlayerSettingName::Vibration);
  auto& mark = Rect("mark", 0, 0, 50, 50);  // outside the row: outlives it
  auto& goSwitch = row.AddComponent<PlayerSettingGoSwitch>();
  goSwitch.goOn = engine::Handle<engine::GameObject>(mark);
  Inject(goSwitch);
  engine::Destroy(row);
  Frames(1);
  settings.Set(PlayerSettingName::Vibration, false);
  EXPECT_TRUE(mark.activeSelf());
}

TEST_F(PlayerSettingControlsTest, SearchNameLooksAtTheObjectThenUpThenDown) {
  // Parent says Sound, the control's own child says Vibration: upward wins.
  auto& parent = Row(PlayerSettingName::Sound);
  auto& control = Rect("control", 0, 0, 10, 10, &parent);
  auto& below = Rect("below", 0, 0, 10, 10, &control);
  below.AddComponent<PlayerSettingNameContainer>().playerSettingName = PlayerSettingName::Vibration;
  auto& probe = control.AddComponent<PlayerSettingsGoActive>();
  EXPECT_EQ(PlayerSettingNameContainer::SearchName(probe), PlayerSettingName::Sound);

  // Only an inactive descendant carries one.
  auto& lone = Rect("lone", 0, 0, 10, 10);
  auto& hidden = Rect("hidden", 0, 0, 10, 10, &lone);
  hidden.AddComponent<PlayerSettingNameContainer>().playerSettingName = PlayerSettingName::Vibration;
  hidden.SetActive(false);
  auto& loneProbe = lone.AddComponent<PlayerSettingsGoActive>();
  EXPECT_EQ(PlayerSettingNameContainer::SearchName(loneProbe), PlayerSettingName::Vibration);

  // None anywhere: the control cannot be set up.
  auto& orphan = Rect("orphan", 0, 0, 10, 10);
  auto& orphanControl = orphan.AddComponent<PlayerSettingsGoActive>();
  try {
    Inject(orphanControl);
    FAIL() << "set up without a name";
  } catch (const engine::SystemException& e) {
    EXPECT_STREQ(e.what(), "not find");
  }
}
