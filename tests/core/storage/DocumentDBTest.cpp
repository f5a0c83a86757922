#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <locale>
#include <string>
#include <vector>

#include "core/storage/DocumentDB.h"
#include "core/storage/DocumentHash.h"
#include "core/storage/SQLRawString.h"
#include "core/storage/StoreFixture.h"
#include "engine/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/platform/SaveHealth.h"

namespace store_test {
namespace {

using DocumentDBTest = StoreFixture;

struct KindCase {
  std::string key;
  std::function<void(Storage::IDocumentDB&)> set;
  std::string text;
  std::function<void(Storage::IDocumentDB&)> expectReadBack;
};

std::vector<KindCase> KindCases() {
  using DB = Storage::IDocumentDB;
  return {
      {"int", [](DB& s) { s.Set<std::int32_t>("int", -42); }, "-42",
       [](DB& s) { EXPECT_EQ(s.Get<std::int32_t>("int", 0), -42); }},
      {"long", [](DB& s) { s.Set<std::int64_t>("long", 1099511627776LL); }, "1099511627776",
       [](DB& s) { EXPECT_EQ(s.Get<std::int64_t>("long", 0), 1099511627776LL); }},
      {"float", [](DB& s) { s.Set("float", 0.1f); }, "0.1",
       [](DB& s) { EXPECT_EQ(s.Get("float", 0.f), 0.1f); }},
      {"float.neg", [](DB& s) { s.Set("float.neg", -2.5e-7f); }, "-2.5e-07",
       [](DB& s) { EXPECT_EQ(s.Get("float.neg", 0.f), -2.5e-7f); }},
      {"bool.true", [](DB& s) { s.Set("bool.true", true); }, "1",
       [](DB& s) { EXPECT_TRUE(s.Get("bool.true", false)); }},
      {"bool.false", [](DB& s) { s.Set("bool.false", false); }, "0",
       [](DB& s) { EXPECT_FALSE(s.Get("bool.false", true)); }},
      {"string", [](DB& s) { s.Set<std::string>("string", "fourmi \xC3\xA9\xF0\x9F\x90\x9C"); },
       "fourmi \xC3\xA9\xF0\x9F\x90\x9C",
       [](DB& s) { EXPECT_EQ(s.Get<std::string>("string", ""), "fourmi \xC3\xA9\xF0\x9F\x90\x9C"); }},
      {"enum", [](DB& s) { s.Set("enum", Step::Completed); }, "100",
       [](DB& s) { EXPECT_EQ(s.Get("enum", Step::Draw), Step::Completed); }},
      {"record",
       [](DB& s) {
         s.Set("record", Sample{3, "ant"});
       },
       R"({"level":3,"name":"ant"})",
       [](DB& s) {
         EXPECT_EQ(s.Get("record", Sample{}), (Sample{3, "ant"}));
       }},
      {"it's \"quoted\"; DROP TABLE Document; --",
       [](DB& s) { s.Set<std::int32_t>("it's \"quoted\"; DROP TABLE Document; --", 7); }, "7",
       [](DB& s) { EXPECT_EQ(s.Get<std::int32_t>("it's \"quoted\"; DROP TABLE Document; --", 0), 7); }},
  };
}

TEST_F(DocumentDBTest, StoresTextByKindWithRowHashAndReadsItBackAfterRestart) {
  const auto cases = KindCases();
  for (const auto& c : cases) c.set(*store_);
  store_->Flush();

  const Storage::DocumentHash hash(kHashKey);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    const auto row = Row(c.key);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(Data(c.key), c.text);
    EXPECT_EQ(std::get<std::int64_t>(*row->Get("hash")), hash.Get(c.key, c.text));
  }

  Restart();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    c.expectReadBack(*store_);
  }
}

TEST_F(DocumentDBTest, FirstReadCachesTheDefault) {
  EXPECT_TRUE(db_->QueryFirst(Storage::SQLRawString::SQL_CHECK_TABLE_EXISTE).has_value());
  EXPECT_EQ(store_->Get<std::int32_t>("w.id", 1), 1);
  EXPECT_EQ(store_->Get<std::int32_t>("w.id", 2), 1);
  store_->Flush();
  EXPECT_FALSE(Row("w.id").has_value());  // reading writes nothing
}

TEST_F(DocumentDBTest, SetIsVisibleAtOnceAndReachesTheTableAtTheFlush) {
  store_->Set<std::int32_t>("w.coins", 5);
  EXPECT_EQ(store_->Get<std::int32_t>("w.coins", 0), 5);
  EXPECT_FALSE(store_->Contain("w.coins"));
  store_->Tick();
  EXPECT_TRUE(store_->Contain("w.coins"));
}

TEST_F(DocumentDBTest, FlushWritesOneRowPerKeyPerFrame) {
  CountWrites();
  store_->Set<std::int32_t>("w.coins", 1);
  store_->Set<std::int32_t>("w.coins", 2);
  store_->Set<std::int32_t>("w.coins", 3);
  store_->Tick();
  EXPECT_EQ(Writes(), 1);
  EXPECT_EQ(Data("w.coins"), "3");

  store_->Tick();  // an idle frame writes nothing
  EXPECT_EQ(Writes(), 1);

  store_->Set<std::int32_t>("w.coins", 4);
  store_->Set<std::int32_t>("w.id", 2);
  store_->Tick();
  EXPECT_EQ(Writes(), 3);
  EXPECT_EQ(Data("w.coins"), "4");
}

TEST_F(DocumentDBTest, RowEditedOutsideReadsDefaultUntilRestored) {
  struct Tamper {
    const char* what;
    const char* edit;
    const char* restore;
  };
  const Tamper tampers[] = {
      {"data", "UPDATE Document SET data = '6' WHERE key = 'w.id'",
       "UPDATE Document SET data = '5' WHERE key = 'w.id'"},
      {"key", "UPDATE Document SET key = 'w.ix' WHERE key = 'w.id'",
       "UPDATE Document SET key = 'w.id' WHERE key = 'w.ix'"},
      {"hash", "UPDATE Document SET hash = hash + 1 WHERE key = 'w.id'",
       "UPDATE Document SET hash = hash - 1 WHERE key = 'w.id'"},
  };
  store_->Set<std::int32_t>("w.id", 5);
  store_->Flush();
  for (const auto& t : tampers) {
    SCOPED_TRACE(t.what);
    db_->Execute(t.edit);
    Restart();
    EXPECT_EQ(store_->Get<std::int32_t>("w.id", 1), 1);
    EXPECT_EQ(store_->Get<std::int32_t>("w.ix", 1), 1);
    EXPECT_FALSE(store_->Contain("w.id"));
    db_->Execute(t.restore);
    Restart();
    EXPECT_EQ(store_->Get<std::int32_t>("w.id", 1), 5);
  }
}

TEST_F(DocumentDBTest, VerifiedTextThatDoesNotParseReadsAsDefault) {
  Storage::SQLRawString raw(*db_, Storage::DocumentHash(kHashKey));
  struct BadText {
    const char* key;
    const char* text;
  };
  const BadText rows[] = {{"int.word", "abc"},        {"int.tail", "12x"},
                          {"int.big", "99999999999"}, {"long.word", "1e3"},
                          {"float.comma", "1,5"},     {"float.word", "fast"},
                          {"enum.word", "\"Goal"},    {"record.json", "{\"level\":"},
                          {"record.kind", "[1,2]"}};
  for (const auto& r : rows) raw.Set(r.key, r.text);

  EXPECT_EQ(store_->Get<std::int32_t>("int.word", 9), 9);
  EXPECT_EQ(store_->Get<std::int32_t>("int.tail", 9), 9);
  EXPECT_EQ(store_->Get<std::int32_t>("int.big", 9), 9);
  EXPECT_EQ(store_->Get<std::int64_t>("long.word", 9), 9);
  EXPECT_EQ(store_->Get("float.comma", 2.f), 2.f);
  EXPECT_EQ(store_->Get("float.word", 2.f), 2.f);
  EXPECT_EQ(store_->Get("enum.word", Step::Goal), Step::Goal);
  EXPECT_EQ(store_->Get("record.json", Sample{1, "d"}), (Sample{1, "d"}));
  EXPECT_EQ(store_->Get("record.kind", Sample{1, "d"}), (Sample{1, "d"}));
}

TEST_F(DocumentDBTest, EmptyTextReadsDefaultAndBoolIsTrueOnlyForOne) {
  Storage::SQLRawString raw(*db_, Storage::DocumentHash(kHashKey));
  raw.Set("bool.word", "true");
  raw.Set("bool.two", "2");
  store_->Set<std::string>("empty", "");
  store_->Flush();
  Restart();
  EXPECT_EQ(store_->Get<std::string>("empty", "def"), "def");
  EXPECT_FALSE(store_->Contain("empty"));
  EXPECT_FALSE(store_->Get("bool.word", true));
  EXPECT_FALSE(store_->Get("bool.two", true));
}

TEST_F(DocumentDBTest, FloatsUseAPointUnderADecimalCommaLocale) {
  const char* candidates[] = {"de_DE.UTF-8", "de_DE.utf8",  "fr_FR.UTF-8", "fr_FR.utf8",  "it_IT.UTF-8",
                              "es_ES.UTF-8", "nl_NL.UTF-8", "ru_RU.UTF-8", "pt_BR.UTF-8", "de_DE"};
  const char* chosen = nullptr;
  for (const char* name : candidates) {
    if (std::setlocale(LC_ALL, name) != nullptr && std::localeconv()->decimal_point[0] == ',') {
      chosen = name;
      break;
    }
  }
  if (chosen == nullptr) {
    std::setlocale(LC_ALL, "C");
    // CI provides one (.ci/run) and sets this, so there the case cannot pass by skipping.
    if (std::getenv("ANTWALL_REQUIRE_COMMA_LOCALE") != nullptr)
      FAIL() << "no locale with a decimal comma is installed";
    GTEST_SKIP() << "no locale with a decimal comma is installed";
  }
  const std::locale previous = std::locale::global(std::locale(chosen));

  store_->Set("float", 1234.5f);
  store_->Set("float.small", -0.0625f);
  store_->Flush();
  const std::string stored = Data("float");
  const std::string storedSmall = Data("float.small");
  Restart();
  const float read = store_->Get("float", 0.f);
  const float readSmall = store_->Get("float.small", 0.f);

  std::locale::global(previous);
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(stored, "1234.5");
  EXPECT_EQ(storedSmall, "-0.0625");
  EXPECT_EQ(read, 1234.5f);
  EXPECT_EQ(readSmall, -0.0625f);
}

TEST_F(DocumentDBTest, RemoveAllEmptiesTheTableButTheRunKeepsItsValues) {
  store_->Set<std::int32_t>("kept", 1);
  store_->Set<std::int32_t>("rewritten", 1);
  store_->Flush();
  store_->RemoveAll();
  EXPECT_FALSE(store_->Contain("kept"));
  EXPECT_EQ(store_->Get<std::int32_t>("kept", 0), 1);

  store_->Set<std::int32_t>("rewritten", 2);
  store_->Flush();
  Restart();
  EXPECT_EQ(store_->Get<std::int32_t>("kept", 0), 0);
  EXPECT_EQ(store_->Get<std::int32_t>("rewritten", 0), 2);
}

TEST_F(DocumentDBTest, ReadOnlyModeDropsEverySet) {
  store_->Set<std::int32_t>("w.id", 3);
  store_->ReadOnlyMode(true);
  store_->Set<std::int32_t>("w.id", 4);
  store_->Set<std::int32_t>("other", 4);
  EXPECT_EQ(store_->Get<std::int32_t>("w.id", 0), 3);
  EXPECT_EQ(store_->Get<std::int32_t>("other", 0), 0);
  store_->Flush();
  EXPECT_EQ(Data("w.id"), "3");  // queued before read-only mode
  EXPECT_FALSE(Row("other").has_value());

  store_->ReadOnlyMode(false);
  store_->Set<std::int32_t>("w.id", 5);
  store_->Flush();
  EXPECT_EQ(Data("w.id"), "5");
}

TEST_F(DocumentDBTest, ReadingAnotherKindThanHeldThrowsInvalidCast) {
  store_->Set<std::int32_t>("int", 1);
  store_->Set("record", Sample{});
  EXPECT_THROW((void)store_->Get("int", 1.f), engine::InvalidCastException);
  EXPECT_THROW((void)store_->Get<std::int64_t>("int", 1), engine::InvalidCastException);
  EXPECT_THROW((void)store_->Get("int", Step::Draw), engine::InvalidCastException);
  EXPECT_THROW((void)store_->Get("record", Other{}), engine::InvalidCastException);
  EXPECT_EQ(store_->Get<std::int32_t>("int", 0), 1);
}

TEST_F(DocumentDBTest, FailedFlushKeepsTheValuesSaysSoOnceAndRetriesNextFrame) {
  engine::SaveHealth::Reset();
  std::vector<std::pair<engine::LogLevel, std::string>> logged;
  auto old = engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) { logged.emplace_back(l, m); });
  store_->Set<std::int32_t>("a", 1);
  store_->Flush();
  db_->Execute(
      "CREATE TRIGGER refuse_b BEFORE INSERT ON Document WHEN new.key = 'b' BEGIN SELECT RAISE(ABORT, 'disk "
      "refused'); END");

  store_->Set<std::int32_t>("a", 2);
  store_->Set<std::int32_t>("b", 2);
  EXPECT_THROW(store_->Flush(), Storage::SqlDatabaseException);
  store_->Tick();             // the frame's flush reports instead of throwing
  EXPECT_EQ(Data("a"), "1");  // the batch rolled back as a whole
  EXPECT_FALSE(Row("b").has_value());
  EXPECT_EQ(store_->Get<std::int32_t>("b", 0), 2);  // the cache keeps serving
  EXPECT_TRUE(engine::SaveHealth::Failing());

  store_->Tick();
  store_->Tick();
  ASSERT_EQ(logged.size(), 1u);  // said once, not every frame
  EXPECT_EQ(logged[0].first, engine::LogLevel::Error);
  EXPECT_NE(logged[0].second.find("progress cannot be saved: database \"" + file_.string()),
            std::string::npos)
      << logged[0].second;
  EXPECT_NE(logged[0].second.find("disk refused"), std::string::npos) << logged[0].second;

  db_->Execute("DROP TRIGGER refuse_b");
  store_->Tick();
  EXPECT_EQ(Data("a"), "2");
  EXPECT_EQ(Data("b"), "2");
  EXPECT_FALSE(engine::SaveHealth::Failing());
  EXPECT_TRUE(engine::SaveHealth::AnyFailed());  // the run still failed to save for a while
  ASSERT_EQ(logged.size(), 2u);
  EXPECT_EQ(logged[1].second, "progress saved again");
  engine::Log::SetSink(old);
  engine::SaveHealth::Reset();
}

TEST_F(DocumentDBTest, StoredNumbersOutsideTheirRangeReadAsTheDefaultWithOneLine) {
  store_->Set<std::int32_t>("w.id", 0);
  store_->Set<std::int32_t>("w.coins", 7);
  store_->Set<Step>("step", static_cast<Step>(57));
  store_->Flush();
  Restart();
  std::vector<std::string> logged;
  auto old = engine::Log::SetSink([&](engine::LogLevel, std::string_view m) { logged.emplace_back(m); });
  EXPECT_EQ(store_->Get<std::int32_t>("w.id", 1, 1, 100), 1);
  EXPECT_EQ(store_->Get<std::int32_t>("w.id", 1, 1, 100), 1);  // cached: no second line
  EXPECT_EQ(store_->Get<std::int32_t>("w.coins", 0, 0, 10), 7);
  EXPECT_EQ(store_->Get<std::int32_t>("absent", 3, 0, 10), 3);
  auto known = +[](const Step& s) { return s == Step::Draw || s == Step::Goal || s == Step::Completed; };
  EXPECT_EQ(store_->Get<Step>("step", Step::Draw, known, "the steps"), Step::Draw);
  engine::Log::SetSink(old);
  EXPECT_EQ(logged, (std::vector<std::string>{
                        "stored value \"0\" of \"w.id\" is outside 1 to 100; it reads as 1",
                        "stored value \"57\" of \"step\" is outside the steps; it reads as 0"}));
  EXPECT_EQ(Data("w.id"), "0");  // the row itself is left as it is until the key is written
}

TEST_F(DocumentDBTest, FlushOnQuitKeepsTheLastFrame) {
  store_->Set<std::int32_t>("w.coins", 10);
  store_->Tick();
  store_->Set<std::int32_t>("w.coins", 11);  // set after the last frame's flush
  store_->Flush();
  Restart();
  EXPECT_EQ(store_->Get<std::int32_t>("w.coins", 0), 11);
}

TEST(DocumentHashTest, HashesUtf16UnitsOfKeySeparatorAndData) {
  // Key 3 over "a" + separator + "": h = 3, then (h + c) × 3 per unit.
  const Storage::DocumentHash small(3);
  std::uint64_t h = 3;
  for (char16_t c : std::u16string(u"a") + std::u16string(Storage::DocumentHash::kSeparator)) h = (h + c) * 3;
  EXPECT_EQ(small.Get(Storage::Document{"a", "", 0}), static_cast<std::int64_t>(h));

  // Characters beyond the BMP count as two surrogate units.
  const Storage::DocumentHash hash(kHashKey);
  const std::u16string units =
      u"k\u00e9" + std::u16string(Storage::DocumentHash::kSeparator) + u"\U0001F41C!";
  h = static_cast<std::uint64_t>(kHashKey);
  for (char16_t c : units) h = (h + c) * static_cast<std::uint64_t>(kHashKey);
  const Storage::Document doc{"k\xC3\xA9", "\xF0\x9F\x90\x9C!", 0};
  EXPECT_EQ(hash.Get(doc), static_cast<std::int64_t>(h));
  EXPECT_TRUE(hash.Verify(doc, static_cast<std::int64_t>(h)));
  EXPECT_FALSE(hash.Verify(doc, static_cast<std::int64_t>(h + 1)));

  // Bytes that are not UTF-8 (a tampered row, a cut sequence) count as U+FFFD each.
  h = static_cast<std::uint64_t>(kHashKey);
  for (char16_t c : u"\uFFFDx\uFFFD\uFFFD" + std::u16string(Storage::DocumentHash::kSeparator)) {
    h = (h + c) * static_cast<std::uint64_t>(kHashKey);
  }
  EXPECT_EQ(hash.Get("\xFFx\xE2\x82", ""), static_cast<std::int64_t>(h));
}

TEST(SqlDatabaseTest, UnopenableFileThrowsNamingFileAndReason) {
  testsupport::TempDir dir;
  const auto missingFolder = dir.path() / "no-such-folder" / "store.db";
  try {
    Storage::SqlDatabase db(missingFolder);
    FAIL() << "expected an error";
  } catch (const engine::SystemException& e) {
    EXPECT_NE(std::string(e.what()).find(missingFolder.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("unable to open"), std::string::npos) << e.what();
  }

  const auto garbage = dir.path() / "garbage.db";
  {
    std::FILE* f = std::fopen(garbage.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    const std::string junk(4096, 'x');
    std::fwrite(junk.data(), 1, junk.size(), f);
    std::fclose(f);
  }
  try {
    Storage::SqlDatabase db(garbage);
    FAIL() << "expected an error";
  } catch (const Storage::SqlDatabaseException& e) {
    EXPECT_NE(std::string(e.what()).find(garbage.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("not a database"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace store_test
