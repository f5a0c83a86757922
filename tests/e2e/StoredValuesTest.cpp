// Rows whose hash is valid but whose value no release writes (edited with the
// hash recomputed, or left by a fault): the game starts and plays on each,
// reading the key as its default and saying so once.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/storage/DocumentDB.h"
#include "core/storage/SqlDatabase.h"
#include "game/tutorial/TutorialStep.h"
#include "support/RunAntwall.h"
#include "support/TempDir.h"

namespace {

namespace Storage = Quenvar::SDK::Quenvar::SDK::Storage;
using Quenvar::Game::TutorialStep;
using testsupport::RunAntwall;
using testsupport::RunResult;

// Expects one JSON object on each line; a line that does not parse throws and fails the test. File
// order is kept, so front() is the first value published and back() the last.
std::vector<nlohmann::json> Values(const std::string& file, const std::string& channel) {
  std::vector<nlohmann::json> values;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    auto j = nlohmann::json::parse(line);
    if (j["channel"] == channel) values.push_back(j["value"]);
  }
  return values;
}

struct Case {
  const char* what;
  // Writes the bad value through DocumentDB itself, so the row gets a valid hash and only the
  // range check can turn it down.
  std::function<void(Storage::DocumentDB&)> store;
  // Matched as a part of the output: the upgrade cases stop after "outside 0 to " and leave the
  // upper limit open.
  const char* logged;  // the one line naming the key
};

}  // namespace

TEST(StoredValues, OutOfRangeValuesReadAsTheirDefaultsAndLevelOneIsWonOnEach) {
  // The lambdas take `auto&`, so the type of `s` is dependent and calling Set with an explicit
  // type needs the `template` keyword. The smallest int is written as -2147483647 - 1 because
  // 2147483648 does not fit in an int.
  const std::vector<Case> cases = {
      {"world number 0", [](auto& s) { s.template Set<std::int32_t>("w.id", 0); },
       "stored value \"0\" of \"w.id\" is outside 1 to 1000000000; it reads as 1"},
      {"a negative world number", [](auto& s) { s.template Set<std::int32_t>("w.id", -2147483647 - 1); },
       "stored value \"-2147483648\" of \"w.id\" is outside 1 to 1000000000; it reads as 1"},
      {"the largest world number", [](auto& s) { s.template Set<std::int32_t>("w.id", 2147483647); },
       "stored value \"2147483647\" of \"w.id\" is outside 1 to 1000000000; it reads as 1"},
      {"negative coins", [](auto& s) { s.template Set<std::int32_t>("w.coins", -5); },
       "stored value \"-5\" of \"w.coins\" is outside 0 to 2147483647; it reads as 0"},
      {"a negative upgrade level", [](auto& s) { s.template Set<std::int32_t>("idleLevel.1", -7); },
       "stored value \"-7\" of \"idleLevel.1\" is outside 0 to "},
      {"an upgrade level no price reaches",
       [](auto& s) { s.template Set<std::int32_t>("idleLevel.3", 2147483647); },
       "stored value \"2147483647\" of \"idleLevel.3\" is outside 0 to "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    const std::string data = dir.str() + "/data";
    // The database is opened here before any game has run, so the folder has to be made first.
    std::filesystem::create_directories(data);
    {
      Storage::SqlDatabase db(std::filesystem::path(data) / "antwall.db");
      Storage::DocumentDB store(db, build_settings::kDocumentHashKey);
      store.Set<TutorialStep>("tuto.step", TutorialStep::Completed);
      c.store(store);
      // Flushed while the database is still open. The block then closes the store before the
      // database it refers to, and both before the game opens the same file.
      store.Flush();
    }
    const std::string events = dir.str() + "/events.jsonl";
    RunResult r = RunAntwall("--headless --seconds 52 --input " + std::string(ANTWALL_E2E_DATA) +
                             "/level1-win.json --events " + events + " --data-dir " + data);
    ASSERT_EQ(r.status, 0) << r.out;
    const auto at = r.out.find(c.logged);
    EXPECT_NE(at, std::string::npos) << r.out;
    // Searches again from just past the first match. If there was none, npos + 1 wraps to 0 and
    // the search again finds nothing, so only the check above fails.
    EXPECT_EQ(r.out.find(c.logged, at + 1), std::string::npos) << "said more than once:\n" << r.out;
    // Level 1 from 0 coins and no upgrades: the recorded strokes win it and
    // COLLECT pays 3 coins for each of its 8 insects.
    const auto levels = Values(events, "Level");
    ASSERT_FALSE(levels.empty());
    // Starting at 1 shows that a bad "w.id" was read as its default; ending at 2 shows that the
    // win moved the game on.
    EXPECT_EQ(levels.front()["Number"], 1);
    EXPECT_EQ(levels.back()["Number"], 2);
    const auto wallets = Values(events, "Wallet");
    ASSERT_FALSE(wallets.empty());
    // The total also proves the starting coins: a stored -5 taken as it stands would end at 19,
    // not 24.
    EXPECT_EQ(wallets.back()["Coin"], 24);
  }
}

TEST(StoredValues, AnUnknownTutorialStepStartsTheTutorialFromItsFirstStep) {
  testsupport::TempDir dir;
  const std::string data = dir.str() + "/data";
  std::filesystem::create_directories(data);
  {
    Storage::SqlDatabase db(std::filesystem::path(data) / "antwall.db");
    Storage::DocumentDB store(db, build_settings::kDocumentHashKey);
    // The cast lets a number that names no step into the enum, and Set stores it like any other
    // step.
    store.Set<TutorialStep>("tuto.step", static_cast<TutorialStep>(57));
    store.Flush();
  }
  const std::string events = dir.str() + "/events.jsonl";
  RunResult r = RunAntwall("--headless --frames 120 --events " + events + " --data-dir " + data);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("stored value \"57\" of \"tuto.step\" is outside the tutorial's steps; it reads as 0"),
            std::string::npos)
      << r.out;
  // The first step starts the level by itself, as on a fresh folder.
  const auto statuses = Values(events, "GameStatus");
  ASSERT_FALSE(statuses.empty());
  // 1 is the running status. No input is given, so the level can only have started by itself.
  EXPECT_EQ(statuses.front(), 1);
}
