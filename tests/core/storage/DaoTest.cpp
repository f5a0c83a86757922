#include <gtest/gtest.h>

#include <string>

#include "core/storage/Dao.h"
#include "core/storage/DaoFactory.h"
#include "core/storage/DaoGroup.h"
#include "core/storage/DaoPrefix.h"
#include "core/storage/DaoPrefixNoCache.h"
#include "core/storage/FakeDao.h"
#include "core/storage/MemoryDocumentDB.h"
#include "core/storage/StoreFixture.h"

namespace store_test {
namespace {

using Quenvar::SDK::Dao;
using Quenvar::SDK::DaoFactory;
using Quenvar::SDK::DaoGroup;
using Quenvar::SDK::DaoPrefix;
using Quenvar::SDK::DaoPrefixNoCache;
using Quenvar::SDK::FakeDao;

using DaoTest = StoreFixture;

TEST_F(DaoTest, ReadsDefaultThenItsWriteAndTheWriteSurvivesARestartAfterAFrame) {
  Dao<std::int32_t> level(*store_, "w.id", 1);
  EXPECT_EQ(level.Value(), 1);
  level.Value(5);
  EXPECT_EQ(level.Value(), 5);
  store_->Tick();
  Restart();
  EXPECT_EQ(Dao<std::int32_t>(*store_, "w.id", 1).Value(), 5);
}

TEST_F(DaoTest, KeepsItsOwnCopyOnceRead) {
  Dao<std::int32_t> first(*store_, "w.id", 1);
  Dao<std::int32_t> second(*store_, "w.id", 1);
  EXPECT_EQ(first.Value(), 1);
  second.Value(7);
  store_->Set<std::int32_t>("w.id", 8);
  EXPECT_EQ(first.Value(), 1);
  EXPECT_EQ(second.Value(), 7);
}

TEST_F(DaoTest, InReadOnlyModeTheDaoTakesTheWriteButTheStoreDoesNot) {
  store_->Set<std::int32_t>("w.coins", 3);
  store_->ReadOnlyMode(true);
  Dao<std::int32_t> coins(*store_, "w.coins", 0);
  coins.Value(9);
  EXPECT_EQ(coins.Value(), 9);
  EXPECT_EQ(Dao<std::int32_t>(*store_, "w.coins", 0).Value(), 3);
}

TEST(DaoPrefixTest, StoresUnderRootPointKeyAndCachesTheFirstDefault) {
  Storage::MemoryDocumentDB db;
  DaoPrefix<std::int32_t> prefix(db, "prefix-int");
  EXPECT_EQ(prefix.Get("subkey", 4), 4);
  EXPECT_EQ(prefix.Get("subkey", 5), 4);
  prefix.Set("subkey", 6);
  EXPECT_EQ(db.Get<std::int32_t>("prefix-int.subkey", 0), 6);
  db.Set<std::int32_t>("prefix-int.subkey", 7);
  EXPECT_EQ(prefix.Get("subkey", 0), 6);  // its own cache

  DaoPrefixNoCache<std::int32_t> noCache(db, "prefix-int");
  EXPECT_EQ(noCache.Get("subkey", 0), 7);
  noCache.Set("other", 1);
  EXPECT_TRUE(db.Contain("prefix-int.other"));
  EXPECT_EQ(noCache.Get("missing", 2), 2);
  EXPECT_EQ(noCache.Get("missing", 3), 3);
}

TEST(DaoGroupTest, KeysAreRootPointKeyTextOrTheTransformsResult) {
  Storage::MemoryDocumentDB db;
  DaoGroup<std::int32_t, int> plain(db, "R", -1);
  EXPECT_EQ(plain.Get(3), -1);
  plain.Set(3, 10);
  EXPECT_EQ(db.Get<std::int32_t>("R.3", 0), 10);
  EXPECT_EQ(plain.Get(3), 10);

  DaoGroup<bool, Step> steps(db, "tab", false);
  steps.Set(Step::Completed, true);
  EXPECT_TRUE(db.Contain("tab.100"));

  DaoGroup<std::int32_t, int> transformed(db, "R", 0,
                                          [](const int& k) { return "k" + std::to_string(k * 2); });
  transformed.Set(3, 11);
  EXPECT_EQ(db.Get<std::int32_t>("R.k6", 0), 11);
  EXPECT_EQ(transformed.Get(3), 11);
}

TEST(FakeDaoTest, StartsAtItsDefaultAndKeepsWritesInMemory) {
  FakeDao<std::string> fake("start");
  EXPECT_EQ(fake.Value(), "start");
  fake.Value("next");
  EXPECT_EQ(fake.Value(), "next");
}

TEST(DaoFactoryTest, CreatesAccessorsOverItsStore) {
  Storage::MemoryDocumentDB db;
  DaoFactory factory(db);
  auto dao = factory.Create<float>("speed", 1.5f);
  EXPECT_EQ(dao->Value(), 1.5f);
  dao->Value(2.5f);
  EXPECT_EQ(db.Get("speed", 0.f), 2.5f);

  auto prefix = factory.CreatePrefix<std::string>("names");
  prefix->Set("first", "ant");
  EXPECT_EQ(db.Get<std::string>("names.first", ""), "ant");
}

}  // namespace
}  // namespace store_test
