// Schedule files: the committed ones hold what their rows expand to, and the
// expansion tool's file side rewrites only the entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/TypeRegistry.h"
#include "game/bootstrap/GameTypes.h"
#include "game/spawning/SpawnerSequence.h"
#include "game/spawning/SpawnerSequenceFile.h"

using namespace Quenvar::Game;

namespace {

std::string Lines(const std::vector<SpawnerEntry>& entries) {
  std::ostringstream out;
  for (const SpawnerEntry& e : entries) {
    char delay[32];
    std::snprintf(delay, sizeof delay, "%.9g", static_cast<double>(e.delay));
    out << "  {" << delay << ", " << ToString(e.typeId) << ", " << e.spawnIndex << "}\n";
  }
  return out.str();
}

// Two rows that draw, one that draws nothing, one skipped with text that
// would not parse; indented and ordered as tools/make_worlds.py writes them.
const char* const kRows = R"({
 "type": "SpawnerSequence",
 "seed": 7,
 "configs": [
  {"ids": [0, 1], "delay": [0.8, 1.6], "amount": 3, "spawnIndex": "0, 2"},
  {"ids": [], "delay": [2, 2], "amount": 1, "spawnIndex": "-1"},
  {"ids": [2], "delay": [1, 1.0005], "amount": 2, "spawnIndex": "1"},
  {"ids": [2], "delay": [3, 1], "amount": 0, "spawnIndex": "x"}
 ],
 "entries": []
}
)";

}  // namespace

TEST(ScheduleFiles, CommittedSchedulesHoldTheEntriesTheirRowsExpandTo) {
  engine::TypeRegistry types;
  RegisterGameTypes(types);
  engine::AssetDatabase assets(build_settings::kAssetsDir, types);
  std::vector<std::string> files;
  for (const auto& item :
       std::filesystem::directory_iterator(std::string(build_settings::kAssetsDir) + "/spawning"))
    if (item.path().extension() == ".json") files.push_back("spawning/" + item.path().filename().string());
  std::sort(files.begin(), files.end());
  ASSERT_FALSE(files.empty());

  for (const std::string& path : files) {
    auto stored = assets.Load<SpawnerSequence>(path);
    SpawnerSequence expanded = *stored;
    expanded.Refresh();
    EXPECT_EQ(stored->entries, expanded.entries)
        << path << " holds entries its rows do not expand to; run scripts/expand-schedules. Rows give\n"
        << Lines(expanded.entries);
  }
}

TEST(ScheduleFiles, ExpandReplacesOnlyTheEntriesOneALine) {
  const std::string out = SpawnerSequenceFile::Expand("s.json", kRows);

  SpawnerSequence expected = SpawnerSequenceFile::Read("s.json", kRows);
  expected.Refresh();
  ASSERT_EQ(expected.entries.size(), 6u);
  EXPECT_EQ(SpawnerSequenceFile::Read("s.json", out).entries, expected.entries);

  // Type, seed and rows keep their values, their order and their numbers' text.
  const auto before = nlohmann::ordered_json::parse(kRows);
  auto after = nlohmann::ordered_json::parse(out);
  EXPECT_EQ(after["entries"].size(), 6u);
  after.erase("entries");
  auto kept = before;
  kept.erase("entries");
  EXPECT_EQ(after.dump(), kept.dump());
  EXPECT_NE(out.find(R"({"ids": [0, 1], "delay": [0.8, 1.6], "amount": 3, "spawnIndex": "0, 2"},)"),
            std::string::npos)
      << out;
  // The row below 0.001 wide takes its minimum, written as the file would say it.
  EXPECT_NE(out.find(R"(    {"delay": 1, "typeId": 2, "spawnIndex": 1})"), std::string::npos) << out;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 18) << out;  // 4 rows and 6 entries among them

  // Expanding again changes nothing; a file without entries gets them last.
  EXPECT_EQ(SpawnerSequenceFile::Expand("s.json", out), out);
  auto bare = before;
  bare.erase("entries");
  const std::string added = SpawnerSequenceFile::Expand("s.json", bare.dump());
  EXPECT_EQ(nlohmann::ordered_json::parse(added).rbegin().key(), "entries");
  EXPECT_EQ(SpawnerSequenceFile::Read("s.json", added).entries, expected.entries);
}

TEST(ScheduleFiles, BadFilesNameTheFileTheFieldAndTheReason) {
  struct Case {
    std::string text;
    const char* pointer;
    const char* reason;
  };
  auto withRow = [](const std::string& row) {
    return R"({"type": "SpawnerSequence", "seed": 1, "configs": [
        {"ids": [0], "delay": [1, 2], "amount": 2, "spawnIndex": "0,1"}, )" +
           row + "]}";
  };
  const Case cases[] = {
      {withRow(R"({"ids": [0], "delay": [1, 2], "amount": 1, "spawnIndex": "1,,2"})"),
       "/configs/1/spawnIndex", "\"\" is not an integer"},
      {withRow(R"({"ids": [0], "delay": [1, 2], "amount": 1, "spawnIndex": "0,x"})"), "/configs/1/spawnIndex",
       "\"x\" is not an integer"},
      {withRow(R"({"ids": [0], "delay": [1, 2], "amount": 1, "spawnIndex": "4294967296"})"),
       "/configs/1/spawnIndex", "outside the 32-bit integer range"},
      {withRow(R"({"ids": [0], "delay": [1, 2], "amount": 1, "spawnIndex": "3, 16"})"),
       "/configs/1/spawnIndex", "spawn line 16 is above the last line 15"},
      {withRow(R"({"ids": [0], "delay": [3, 2], "amount": 1, "spawnIndex": "0"})"), "/configs/1/delay",
       "minimum 3 above maximum 2: minValue must be less than maxValue"},
      {withRow(R"({"ids": [0], "delay": [1, 2], "amount": 1, "spawnIndex": "0", "lines": "0"})"),
       "/configs/1/lines", "unknown field"},
      {R"({"type": "SpawnerSequence", "seeds": 1})", "/seeds", "unknown field"},
      {R"({"type": "SpawnerSequence", "entries": [{"delay": 1, "typeId": 0, "line": 0}]})", "/entries/0/line",
       "unknown field"},
      {R"({"type": "SpawnerSequence", "seed": "1"})", "/seed", "expected an integer"},
      {R"({"type": "SpawnerSequenceChunk", "seed": 1})", "/type", "a schedule file is a \"SpawnerSequence\""},
      {R"({"type": "SpawnerSequence", )", "", "not valid JSON"},
  };
  for (const Case& c : cases) {
    try {
      SpawnerSequenceFile::Expand("spawning/bad.json", c.text);
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const engine::AssetLoadException& e) {
      EXPECT_EQ(e.file(), "spawning/bad.json");
      EXPECT_EQ(e.pointer(), c.pointer) << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}

// Any negative line means any line; only lines above the 16th are refused,
// at the row the designer wrote them in.
TEST(ScheduleFiles, NegativeLinesMeanAnyAndLinesAboveTheLastNameTheirRow) {
  auto file = [](const std::string& entries) {
    return R"({"type": "SpawnerSequence", "seed": 1, "configs": [
        {"ids": [0], "delay": [1, 1], "amount": 2, "spawnIndex": "0"},
        {"ids": [0], "delay": [1, 1], "amount": 0, "spawnIndex": "9"},
        {"ids": [1], "delay": [1, 1], "amount": 2, "spawnIndex": "-2"}], "entries": [)" +
           entries + "]}";
  };
  auto entry = [](int line) {
    return R"({"delay": 1, "typeId": 0, "spawnIndex": )" + std::to_string(line) + "}";
  };
  struct Case {
    std::string text;
    const char* pointer;  // nullptr: accepted
  };
  const Case cases[] = {
      {file(entry(0) + "," + entry(0) + "," + entry(-2) + "," + entry(-2147483647 - 1)), nullptr},
      {file(entry(0) + "," + entry(16)), "/configs/0/spawnIndex"},
      {file(entry(0) + "," + entry(0) + "," + entry(-1) + "," + entry(2000000000)), "/configs/2/spawnIndex"},
      {file(entry(0) + "," + entry(0) + "," + entry(-1) + "," + entry(-1) + "," + entry(16)),
       "/entries/4/spawnIndex"},
      {R"({"type": "SpawnerSequence", "entries": [)" + entry(-7) + "," + entry(17) + "]}",
       "/entries/1/spawnIndex"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      const SpawnerSequence sequence = SpawnerSequenceFile::Read("spawning/s.json", c.text);
      EXPECT_EQ(c.pointer, nullptr) << "accepted";
      EXPECT_EQ(sequence.GetSpawnerIndexes(), std::vector<std::int32_t>{0});
    } catch (const engine::AssetLoadException& e) {
      ASSERT_NE(c.pointer, nullptr) << e.what();
      EXPECT_EQ(e.pointer(), c.pointer) << e.what();
      EXPECT_NE(e.reason().find("is above the last line 15; a negative line means any"), std::string::npos)
          << e.what();
    }
  }

  // A row of "-2" expands to entries the game reads as any line.
  const std::string expanded = SpawnerSequenceFile::Expand("spawning/s.json", file(""));
  const SpawnerSequence sequence = SpawnerSequenceFile::Read("spawning/s.json", expanded);
  ASSERT_EQ(sequence.Size(), 4);
  EXPECT_EQ(sequence.Get(3).spawnIndex, -2);
}
