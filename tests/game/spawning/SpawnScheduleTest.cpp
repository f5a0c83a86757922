/*
 * Checks how spawn schedules are expanded from rows by replaying the same draws on a separate
 * PCGHash and comparing the entries. The comparison is exact, floats included, so the reference
 * has to draw in the same order as the tested code and skip the same draws: one extra or missing
 * draw shifts the values after it. Sequences and chunks are built in memory, while the insect
 * profile and the shipped schedule are loaded through an asset database.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/common/PCGHash.h"
#include "engine/Exceptions.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/TypeRegistry.h"
#include "game/bootstrap/GameTypes.h"
#include "game/spawning/SpawnerInsectProfile.h"
#include "game/spawning/SpawnerSequence.h"
#include "game/spawning/SpawnerSequenceChunk.h"
#include "support/TempDir.h"

namespace Quenvar::Game {
// Readable failures: {delay, type, line}.
void PrintTo(const SpawnerEntry& e, std::ostream* out) {
  *out << "{" << e.delay << ", " << ToString(e.typeId) << ", " << e.spawnIndex << "}";
}
}  // namespace Quenvar::Game

using namespace Quenvar::Game;
using Quenvar::SDK::PCGHash;
using Id = InsectTypeId;

namespace {

// Replayed draws match the expanded entries only while this equals the increment that Refresh and
// BuildResult give their generator.
constexpr std::uint64_t kIncrement = 987654321;

// Widens the seed with its sign: -3 becomes 2^64 - 3, where a detour through an unsigned 32-bit
// value would give 2^32 - 3 and a different series of draws.
PCGHash GeneratorOf(std::int32_t seed) {
  return PCGHash(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)), kIncrement);
}

SpawnerSequence::Config Row(std::vector<Id> ids, float min, float max, std::int32_t amount,
                            std::string lines) {
  return {std::move(ids), {min, max}, amount, std::move(lines)};
}

// Leaves entries empty; they are filled by Refresh or by the test itself.
SpawnerSequence Sequence(std::int32_t seed, std::vector<SpawnerSequence::Config> configs) {
  SpawnerSequence s;
  s.seed = seed;
  s.configs = std::move(configs);
  return s;
}

// Writes the entries as a JSON array for failure messages. Nine significant digits are enough to
// read the same float back, and the type is written as its number.
std::string Describe(const std::vector<SpawnerEntry>& entries) {
  std::ostringstream out;
  out << "[\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    char delay[32];
    std::snprintf(delay, sizeof delay, "%.9g", static_cast<double>(entries[i].delay));
    out << "    {\"delay\": " << delay << ", \"typeId\": " << static_cast<int>(entries[i].typeId)
        << ", \"spawnIndex\": " << entries[i].spawnIndex << "}" << (i + 1 < entries.size() ? ",\n" : "\n");
  }
  out << "  ]";
  return out.str();
}

}  // namespace

TEST(SpawnerSequenceTest, ReadsSizesAndLinesOfTheStoredEntries) {
  SpawnerSequence s;
  // The line -1 occurs only on an Empty entry, so its absence from the index list shows that Empty
  // entries are passed over. The others keep entry order, 2, 0, 5, rather than being sorted.
  s.entries = {
      {1, Id::SmallAnt, 2}, {1, Id::Empty, -1}, {1, Id::BigAnt, 0}, {1, Id::Empty, 2}, {1, Id::MediumAnt, 5}};
  EXPECT_EQ(s.Size(), 5);
  EXPECT_EQ(s.SizeNonEmpty(), 3);
  EXPECT_EQ(s.GetSpawnerIndexes(), (std::vector<std::int32_t>{2, 0, 5}));
  EXPECT_EQ(s.Get(2).typeId, Id::BigAnt);
  EXPECT_THROW(s.Get(5), engine::IndexOutOfRangeException);
  EXPECT_THROW(s.Get(-1), engine::IndexOutOfRangeException);
}

TEST(SpawnerSequenceTest, RefreshDrawsTypeLineThenDelayFromTheSignExtendedSeed) {
  // Blanks and either sign are accepted in the line text, which has to parse to 4, -1 and 7.
  SpawnerSequence s = Sequence(-3, {Row({Id::SmallAnt, Id::MediumAnt, Id::BigAnt}, 1, 2, 3, " 4, -1,+7")});
  s.Refresh();

  PCGHash reference = GeneratorOf(-3);
  const Id ids[] = {Id::SmallAnt, Id::MediumAnt, Id::BigAnt};
  const std::int32_t lines[] = {4, -1, 7};
  std::vector<SpawnerEntry> expected;
  for (int n = 0; n < 3; ++n) {
    // Type and line go into locals first because the delay is the entry's first field and a braced
    // list is evaluated left to right; with all three draws inside the braces, the delay would be
    // drawn first.
    const Id type = ids[reference.Range(0, 2)];
    const std::int32_t line = lines[reference.Range(0, 2)];
    expected.push_back({reference.Range(1.f, 2.f), type, line});
  }
  EXPECT_EQ(s.entries, expected) << Describe(s.entries);
}

TEST(SpawnerSequenceTest, BoundsThatNeedNoDrawLeaveTheGeneratorForTheNextRow) {
  SpawnerSequence s =
      Sequence(11, {
                       Row({Id::MediumAnt}, 1, 1, 4, "3"), Row({}, 0, 0, 0, "9"),  // amount below 1: skipped
                       Row({}, 0.5f, 3, 2, "1,2"),  // no ids: waits, with drawn lines and delays
                   });
  s.Refresh();

  PCGHash reference = GeneratorOf(11);
  // The first row has one id, one line and equal delay bounds, so its four entries are written out
  // here without touching the reference. If Refresh drew for any of them, the third row's lines
  // and delays would no longer match.
  std::vector<SpawnerEntry> expected(4, SpawnerEntry{1, Id::MediumAnt, 3});
  for (int n = 0; n < 2; ++n) {
    const std::int32_t line = reference.Range(0, 1) == 0 ? 1 : 2;
    expected.push_back({reference.Range(0.5f, 3.f), Id::Empty, line});
  }
  EXPECT_EQ(s.entries, expected) << Describe(s.entries);
  EXPECT_EQ(s.SizeNonEmpty(), 4);
}

// The generator runs on from row to row, so row a expanded second starts from a later state. The
// last three swapped entries and the first three original ones come from the same row and still
// differ.
TEST(SpawnerSequenceTest, SameSeedAndRowsRepeatAndRowOrderMatters) {
  const auto a = Row({Id::SmallAnt, Id::BigAnt}, 0.5f, 2, 3, "0,1,2");
  const auto b = Row({Id::SmallAnt, Id::MediumAnt}, 1, 4, 3, "3,4");
  SpawnerSequence first = Sequence(5, {a, b});
  SpawnerSequence second = Sequence(5, {a, b});
  SpawnerSequence swapped = Sequence(5, {b, a});
  first.Refresh();
  second.Refresh();
  swapped.Refresh();
  EXPECT_EQ(first.entries, second.entries);
  EXPECT_EQ(swapped.entries.size(), first.entries.size());
  EXPECT_NE(std::vector<SpawnerEntry>(swapped.entries.begin() + 3, swapped.entries.end()),
            std::vector<SpawnerEntry>(first.entries.begin(), first.entries.begin() + 3));
}

TEST(SpawnerSequenceTest, BadRowsStopTheRefreshAndKeepTheStoredEntries) {
  struct Case {
    SpawnerSequence::Config row;
    const char* why;
  };
  const Case cases[] = {
      {Row({Id::SmallAnt}, 1, 2, 1, "1,,2"), "empty part"},
      {Row({Id::SmallAnt}, 1, 2, 1, ""), "empty text"},
      {Row({Id::SmallAnt}, 1, 2, 1, "0,x"), "not a number, even when not drawn"},
      {Row({Id::SmallAnt}, 1, 2, 1, "99999999999"), "outside 32 bits"},
      {Row({Id::SmallAnt}, 3, 2, 1, "0"), "reversed delay"},
  };
  const std::vector<SpawnerEntry> stored{{7, Id::BigAnt, 1}};
  for (const Case& c : cases) {
    // A good row comes first, so a Refresh that wrote its results into entries as it went would
    // leave that row's two entries behind when the bad row throws.
    SpawnerSequence s = Sequence(1, {Row({Id::MediumAnt}, 1, 1, 2, "0"), c.row});
    s.entries = stored;
    EXPECT_THROW(s.Refresh(), engine::SystemException) << c.why;
    EXPECT_EQ(s.entries, stored) << c.why;
  }
}

TEST(SpawnerSequenceTest, FullRefreshFindsNoAssetsAtRunTime) {
  EXPECT_NO_THROW(SpawnerSequence::FullRefresh());
}

TEST(SpawnerSequenceChunkTest, RepeatsItsShuffledWeightedPool) {
  SpawnerSequenceChunk chunk;
  chunk.seed = 3;
  chunk.size = 6;
  // Weights 2, 0 and 1 give a pool of three: SmallAnt twice, BigAnt once and no MediumAnt.
  chunk.configs = {{Id::SmallAnt, {1, 2}, 2}, {Id::MediumAnt, {1, 2}, 0}, {Id::BigAnt, {3, 3}, 1}};
  chunk.BuildResult();

  // The pool (Small, Small, Big) ordered by keys drawn after one discarded output.
  PCGHash reference = GeneratorOf(3);
  reference.Next();
  const Id pool[] = {Id::SmallAnt, Id::SmallAnt, Id::BigAnt};
  std::vector<std::pair<std::uint32_t, int>> keyed;
  for (int i = 0; i < 3; ++i) keyed.emplace_back(reference.Next(), i);
  // Only the keys are compared, so equal keys keep their pool order.
  std::stable_sort(keyed.begin(), keyed.end(), [](auto& x, auto& y) { return x.first < y.first; });

  ASSERT_EQ(chunk.All().size(), 6u);
  for (std::size_t i = 0; i < 6; ++i) {
    const SpawnerEntry& e = chunk.All()[i];
    // Six entries from a pool of three run through the shuffled order twice; entry 4 has the same
    // type as entry 1.
    const Id type = pool[keyed[i % 3].second];
    EXPECT_EQ(e.typeId, type) << i;
    EXPECT_EQ(e.spawnIndex, 0);
    if (type == Id::BigAnt) {
      EXPECT_EQ(e.delay, 3.f);  // a range narrower than 0.001 draws nothing
    } else {
      // Delays are drawn in entry order after the shuffle keys, and BigAnt entries must not
      // advance the reference.
      EXPECT_EQ(e.delay, reference.Range(1.f, 2.f)) << i;
    }
  }
}

TEST(SpawnerSequenceChunkTest, AnEmptyPoolCannotFillEntries) {
  SpawnerSequenceChunk chunk;
  chunk.size = 2;
  chunk.configs = {{Id::SmallAnt, {1, 2}, 0}};
  chunk.entries = {{1, Id::BigAnt, 0}};
  // The one weight is 0, so there is nothing to pick for two entries. The throw leaves the old
  // entry in place, whereas size 0 needs no pick and clears the list.
  EXPECT_THROW(chunk.BuildResult(), engine::IndexOutOfRangeException);
  EXPECT_EQ(chunk.entries.size(), 1u);
  chunk.size = 0;
  chunk.BuildResult();
  EXPECT_TRUE(chunk.entries.empty());
}

namespace {

/// Asset files loaded with the game's registered types.
class SpawnAssets {
 public:
  explicit SpawnAssets(std::string root) : db(std::move(root), types) { RegisterGameTypes(types); }
  // Declared before db, so it is constructed first and destroyed last. The types are registered in
  // the constructor body, before a test can call Load.
  engine::TypeRegistry types;
  engine::AssetDatabase db;
};

}  // namespace

TEST(SpawnerInsectProfileTest, LoadsFromItsFileAndMapsTypesToTemplates) {
  testsupport::TempDir dir;
  dir.Write("small.json", R"({"type": "Template", "root": {"name": "Small"}})");
  dir.Write("big.json", R"({"type": "Template", "root": {"name": "Big"}})");
  dir.Write("profile.json", R"({"type": "SpawnerInsectProfile", "entries": [
      {"typeId": 0, "template": "small.json"}, {"typeId": 2, "template": "big.json"}]})");
  SpawnAssets assets(dir.str());
  auto profile = assets.db.Load<SpawnerInsectProfile>("profile.json");
  auto byType = profile->GetAsDictionary();
  ASSERT_EQ(byType.size(), 2u);
  EXPECT_EQ(byType.at(Id::SmallAnt)->root()["name"], "Small");
  EXPECT_EQ(byType.at(Id::BigAnt)->root()["name"], "Big");
  EXPECT_EQ(byType.count(Id::MediumAnt), 0u);

  SpawnerInsectProfile twice = *profile;
  // A second SmallAnt entry makes the key ambiguous, and the lookup throws instead of letting one
  // entry win.
  twice.entries.push_back(twice.entries.front());
  EXPECT_THROW(twice.GetAsDictionary(), engine::ArgumentException);
}

TEST(SpawnerSequenceTest, ShippedSchedulesHoldTheEntriesTheirRowsExpandTo) {
  SpawnAssets assets(build_settings::kAssetsDir);
  for (const char* path : {"spawning/sequence01.json"}) {
    auto stored = assets.db.Load<SpawnerSequence>(path);
    // Refreshing a copy keeps the loaded entries for comparison. They must also be non-empty,
    // since a schedule with neither rows nor entries would otherwise match itself.
    SpawnerSequence refreshed = *stored;
    refreshed.Refresh();
    EXPECT_FALSE(stored->entries.empty()) << path;
    EXPECT_EQ(stored->entries, refreshed.entries)
        << path << " should hold\n  \"entries\": " << Describe(refreshed.entries);
  }
}
