#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "core/storage/DocumentDB.h"
#include "core/storage/SqlDatabase.h"
#include "support/TempDir.h"

namespace store_test {

namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

inline constexpr std::int64_t kHashKey = 7349213307420541947LL;

enum class Step { Draw = 0, Goal = 1, Completed = 100 };

struct Sample {
  int level = 0;
  std::string name;
  friend bool operator==(const Sample&, const Sample&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sample, level, name)

struct Other {
  int level = 0;
  friend bool operator==(const Other&, const Other&) = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Other, level)

/// A DocumentDB over a real file in a fresh folder; Restart() reopens both
/// the database and the store as a new run of the program would.
class StoreFixture : public ::testing::Test {
 protected:
  StoreFixture() : file_(dir_.path() / "store.db") { Open(); }

  void Open() {
    db_ = std::make_unique<Storage::SqlDatabase>(file_);
    store_ = std::make_unique<Storage::DocumentDB>(*db_, kHashKey);
  }
  void Restart() {
    store_.reset();
    db_.reset();
    Open();
  }

  /// The raw row under key, as stored.
  std::optional<Storage::SqlRow> Row(const std::string& key) {
    return db_->QueryFirst("SELECT key, data, hash FROM Document WHERE key = ?", {Storage::SqlValue(key)});
  }
  std::string Data(const std::string& key) {
    auto row = Row(key);
    if (!row) return "<no row>";
    const auto* text = std::get_if<std::string>(row->Get("data"));
    return text != nullptr ? *text : "<not text>";
  }

  /// Makes every later insert or update of a row record itself in table Writes.
  void CountWrites() {
    db_->Execute("CREATE TABLE Writes (key TEXT, data TEXT)");
    db_->Execute(
        "CREATE TRIGGER count_insert AFTER INSERT ON Document BEGIN INSERT INTO Writes VALUES (new.key, "
        "new.data); "
        "END");
    db_->Execute(
        "CREATE TRIGGER count_update AFTER UPDATE ON Document BEGIN INSERT INTO Writes VALUES (new.key, "
        "new.data); "
        "END");
  }
  std::int64_t Writes() {
    return std::get<std::int64_t>(db_->QueryFirst("SELECT count(*) FROM Writes")->columns.front().value);
  }

  testsupport::TempDir dir_;
  std::filesystem::path file_;
  std::unique_ptr<Storage::SqlDatabase> db_;
  std::unique_ptr<Storage::DocumentDB> store_;
};

}  // namespace store_test
