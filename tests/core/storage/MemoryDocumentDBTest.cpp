/*
 * Drives the in-memory store through its typed calls: a value comes back only as the type it was
 * set with, removal brings the caller's default back, and read-only mode drops writes. Each test
 * builds its own store, so nothing carries over between them.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/storage/MemoryDocumentDB.h"
#include "core/storage/StoreFixture.h"
#include "engine/Exceptions.h"

namespace store_test {
namespace {

using Storage::MemoryDocumentDB;

TEST(MemoryDocumentDBTest, HoldsValuesInTheirOwnKind) {
  MemoryDocumentDB db;
  EXPECT_EQ(db.Get<std::int32_t>("w.ham", 0), 0);
  EXPECT_FALSE(db.Contain("w.ham"));  // reading stores nothing
  db.Set<std::int32_t>("w.ham", 12);
  db.Set<std::string>("empty", "");
  db.Set("record", Sample{2, "x"});
  EXPECT_EQ(db.Get<std::int32_t>("w.ham", 0), 12);
  EXPECT_TRUE(db.Contain("empty"));
  EXPECT_EQ(db.Get<std::string>("empty", "def"), "");
  EXPECT_EQ(db.Get("record", Sample{}), (Sample{2, "x"}));
  EXPECT_THROW((void)db.Get("w.ham", 0.f), engine::InvalidCastException);
  // Other has a level field too, so a conversion field by field would succeed; the type itself
  // must be what is compared.
  EXPECT_THROW((void)db.Get("record", Other{}), engine::InvalidCastException);
}

TEST(MemoryDocumentDBTest, RemoveAllAndReadOnlyMode) {
  MemoryDocumentDB db;
  db.Set<std::int32_t>("a", 1);
  db.RemoveAll();
  EXPECT_EQ(db.Get<std::int32_t>("a", 7), 7);
  EXPECT_FALSE(db.Contain("a"));

  db.Set<std::int32_t>("a", 1);
  db.ReadOnlyMode(true);
  // Has to be ignored quietly: an exception here would fail the test.
  db.Set<std::int32_t>("a", 2);
  EXPECT_EQ(db.Get<std::int32_t>("a", 0), 1);
  db.ReadOnlyMode(false);
  db.Set<std::int32_t>("a", 3);
  EXPECT_EQ(db.Get<std::int32_t>("a", 0), 3);
}

}  // namespace
}  // namespace store_test
