#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/storage/DocumentDB.h"
#include "core/storage/MemoryDocumentDB.h"
#include "core/storage/SqlDatabase.h"
#include "kit/audio/PlayerSetting.h"
#include "support/Recorder.h"
#include "support/TempDir.h"

using Quenvar::Game::PlayerSetting;
using Quenvar::IDS::PlayerSettingName;
namespace Storage = Quenvar::SDK::Quenvar::SDK::Storage;

TEST(PlayerSetting, EveryChoiceIsOnUntilStored) {
  Storage::MemoryDocumentDB db;
  PlayerSetting settings(db);
  EXPECT_TRUE(settings.IsActive(PlayerSettingName::Sound));
  EXPECT_TRUE(settings.IsActive(PlayerSettingName::Vibration));
  EXPECT_FALSE(db.Contain("pls_1"));
  EXPECT_FALSE(db.Contain("pls_2"));
}

TEST(PlayerSetting, SetStoresUnderItsOwnKeyAndPublishesOnItsStreamOnly) {
  Storage::MemoryDocumentDB db;
  PlayerSetting settings(db);
  testsupport::Recorder<bool> vibration(settings.ObservableActive(PlayerSettingName::Vibration));
  testsupport::Recorder<bool> sound(settings.ObservableActive(PlayerSettingName::Sound));
  settings.Set(PlayerSettingName::Vibration, false);
  settings.Set(PlayerSettingName::Vibration, false);  // unchanged: published again
  settings.Set(PlayerSettingName::Vibration, true);
  EXPECT_EQ(vibration.values, (std::vector<bool>{true, false, false, true}));
  EXPECT_EQ(sound.values, std::vector<bool>{true});
  EXPECT_TRUE(db.Get<bool>("pls_2", false));
  EXPECT_FALSE(db.Contain("pls_1"));
}

TEST(PlayerSetting, TheStreamIsMadeOnceFromTheStoredValue) {
  Storage::MemoryDocumentDB db;
  PlayerSetting settings(db);
  settings.Set(PlayerSettingName::Sound, false);  // no stream yet: only the document
  EXPECT_FALSE(settings.IsActive(PlayerSettingName::Sound));
  testsupport::Recorder<bool> first(settings.ObservableActive(PlayerSettingName::Sound));
  EXPECT_EQ(first.values, std::vector<bool>{false});
  // A write that bypasses Set is read by IsActive, but the stream keeps its own value.
  db.Set<bool>("pls_1", true);
  EXPECT_TRUE(settings.IsActive(PlayerSettingName::Sound));
  testsupport::Recorder<bool> second(settings.ObservableActive(PlayerSettingName::Sound));
  EXPECT_EQ(second.values, std::vector<bool>{false});
  settings.Set(PlayerSettingName::Sound, true);
  EXPECT_EQ(first.values, (std::vector<bool>{false, true}));
  EXPECT_EQ(second.values, (std::vector<bool>{false, true}));
}

TEST(PlayerSetting, AChoicePersistsAsABoolRowAcrossRestarts) {
  testsupport::TempDir dir;
  {
    Storage::SqlDatabase sql(dir.path() / "settings.db");
    Storage::DocumentDB db(sql, build_settings::kDocumentHashKey);
    PlayerSetting settings(db);
    settings.Set(PlayerSettingName::Vibration, false);
    db.Flush();
    auto row = sql.QueryFirst("SELECT data FROM Document WHERE key = ?", {std::string("pls_2")});
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(std::get<std::string>(*row->Get("data")), "0");
  }
  Storage::SqlDatabase sql(dir.path() / "settings.db");
  Storage::DocumentDB db(sql, build_settings::kDocumentHashKey);
  PlayerSetting settings(db);
  EXPECT_FALSE(settings.IsActive(PlayerSettingName::Vibration));
  EXPECT_TRUE(settings.IsActive(PlayerSettingName::Sound));
}
