/*
 * Runs the built program as a separate process and judges it from outside: by exit status, printed
 * text, the events file, a saved frame and the database it leaves. A test first fills a temporary
 * folder with input strokes, assets or player data, then starts the runner, and reads the results
 * once it has ended. Status 0 is a completed run, 1 a start-up stopped by bad data, 2 a refused
 * command line. Events hold one JSON object a line, which ReadLines parses and Values narrows to
 * one channel. Tests of ordinary play store a finished tutorial beforehand, because on fresh data
 * the tutorial starts the level by itself.
 */
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "support/GameScene.h"
#include "support/RunAntwall.h"
#include "support/TempDir.h"

namespace {

/// A player-data folder under `dir` of a player who has finished the
/// tutorial, for runs that test other behaviour.
std::string FinishedTutorialData(const testsupport::TempDir& dir) {
  // The folder lies inside dir, so dir must outlive each run that uses the returned path.
  std::string data = dir.str() + "/data";
  testsupport::StoreTutorialStep(data, Quenvar::Game::TutorialStep::Completed);
  return data;
}

using testsupport::RunAntwall;
using testsupport::RunResult;

// Parses one JSON value from each line; a blank or broken line throws and so fails the test. A
// file that cannot be opened gives an empty list, so callers that use front or back need events to
// be there.
std::vector<nlohmann::json> ReadLines(const std::string& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace

TEST(HeadlessRun, RunsTheBootAndGameScenesAndWritesTheEventsFile) {
  testsupport::TempDir dir;
  std::string events = dir.str() + "/events.jsonl";
  RunResult r = RunAntwall("--headless --frames 120 --events " + events + " --data-dir " + dir.str() + "/data");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_NE(r.out.find("ran 120 frames; scene \"game\""), std::string::npos) << r.out;
  std::ifstream in(events);
  ASSERT_TRUE(in.good());
  // Checks the shape of the lines, on which Values and the channel filters below rely; what the
  // events say is left to the tests of play.
  for (const auto& line : ReadLines(events)) {
    EXPECT_TRUE(line.contains("frame"));
    EXPECT_TRUE(line.contains("channel"));
    EXPECT_TRUE(line.contains("value"));
  }
}

TEST(HeadlessRun, BadArgumentsAndBadDataFilesStopWithAClearMessage) {
  // A wrong argument ends with status 2 and a wrong data file with 1, so a script can tell the two
  // apart.
  RunResult bad = RunAntwall("--headless --frames lots");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("bad number for --frames"), std::string::npos) << bad.out;

  testsupport::TempDir dir;
  // The smallest asset folder that leads to the fault: the project lists one scene, and that
  // scene's one object has a component of unknown type. The expected pointer follows the same
  // path, /objects/0/components/0/type.
  dir.Write("project.json", R"({"scenes": ["scenes/boot.json"], "layers": {"Default": 0}})");
  dir.Write("scenes/boot.json", R"({"objects": [{"name": "Boot", "components": [{"type": "Nope"}]}]})");
  RunResult broken = RunAntwall("--headless --frames 1 --assets " + dir.str() + " --data-dir " + dir.str());
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("scenes/boot.json: /objects/0/components/0/type: unknown component type \"Nope\""),
            std::string::npos)
      << broken.out;
}


TEST(HeadlessRun, ArgumentsOutOfTheirRangesStopWithTheUsage) {
  // In the first table args is a whole command line; in the second it is a file name that is
  // appended to the --input folder. In both, message is a part of the expected output.
  struct Case {
    const char* args;
    const char* message;
  };
  testsupport::TempDir dir;
  // The text breaks off inside the object, so it cannot be parsed.
  dir.Write("broken.json", R"([{"t": 0.5, "type": "press", "x": 270)");
  // 1e300 is valid JSON and fits a double, so this file passes the parser and must be stopped by
  // the check of the coordinate's range.
  dir.Write("far.json", R"([{"t": 0.5, "type": "press", "x": 1e300, "y": 0}])");
  // 1e99999 does not fit a double. The JSON library refuses such a number while parsing, so the
  // expected message is the one for invalid JSON and not one about a range.
  dir.Write("overflow.json", R"([{"t": 1e99999, "type": "press", "x": 1, "y": 0}])");
  const std::string input = " --input " + dir.str();
  // The numbers must be refused as a whole: "12abc" may not pass as 12 nor "0x10" as 0 or 16, and
  // 99999999999 is more than 32 bits hold. The quotes around ' 5' keep the blank inside the
  // argument, so that it is the blank which is refused.
  const Case cases[] = {
      {"--headless --seconds inf", "bad number for --seconds: \"inf\""},
      {"--headless --seconds 1e300", "bad number for --seconds: \"1e300\""},
      {"--headless --seconds nan", "bad number for --seconds"},
      {"--headless --seconds -2", "bad number for --seconds"},
      {"--headless --frames -1", "bad number for --frames: \"-1\""},
      {"--headless --frames 12abc", "bad number for --frames: \"12abc\""},
      {"--headless --frames 0x10", "bad number for --frames: \"0x10\""},
      {"--headless --frames 99999999999", "bad number for --frames"},
      {"--headless --frames ' 5'", "bad number for --frames"},
      {"--headless --frames 2 --seconds 1", "not both"},
      {"--headless --frames 2 --frames 3", "--frames given twice"},
      {"--headless --frames", "--frames needs a value"},
      {"--frames 2", "need --headless"},
      {"--colour blue", "unknown option --colour"},
      {"--assets /nonexistent-antwall", "no project.json"},
  };
  for (const Case& c : cases) {
    RunResult r = RunAntwall(c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    // The usage text has to follow each message; "[--assets DIR]" is a piece of it that none of
    // these command lines contains.
    EXPECT_NE(r.out.find("[--assets DIR]"), std::string::npos) << c.args << "\n" << r.out;
  }
  const Case files[] = {
      {"/missing.json", "bad --input file: "},
      {"/broken.json", "not valid JSON"},
      {"/far.json", "/0/x: a screen coordinate must be"},
      {"/overflow.json", "not valid JSON"},
  };
  for (const Case& c : files) {
    RunResult r = RunAntwall("--headless --frames 1 --data-dir " + dir.str() + "/data" + input + c.args);
    // An unusable input file counts as a wrong argument, status 2, unlike damaged assets, which
    // give 1.
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find("usage: antwall"), std::string::npos) << r.out;
  }
  // Asking for help also ends with status 2. The loop below requires each listed option to appear
  // in the text, so an option that is renamed has to be changed here too.
  RunResult help = RunAntwall("--help");
  EXPECT_EQ(help.status, 2);
  for (const char* flag : {"--headless", "--frames", "--seconds", "--input", "--events", "--screenshot", "--data-dir",
                           "--assets", "--help"})
    EXPECT_NE(help.out.find(flag), std::string::npos) << flag << "\n" << help.out;
}

namespace {
/// A copy of the shipped assets with one value replaced.
void CopyAssetsWith(const testsupport::TempDir& dir, const std::string& file, const std::string& pointer,
                    const nlohmann::json& value) {
  // The copy does not allow overwriting, so a second call with the same dir would throw; each case
  // needs a folder of its own.
  std::filesystem::copy(build_settings::kAssetsDir, dir.path() / "assets", std::filesystem::copy_options::recursive);
  std::filesystem::path path = dir.path() / "assets" / file;
  // ordered_json keeps the keys in the order of the file, so the copy differs from the shipped
  // file in the one value and in layout.
  nlohmann::ordered_json j = nlohmann::ordered_json::parse(std::ifstream(path));
  // Writing through a pointer creates an object key that does not exist. A misspelt pointer would
  // therefore add a field rather than change one, and the case would then fail on the wrong
  // reason.
  j[nlohmann::ordered_json::json_pointer(pointer)] = value;
  std::ofstream(path) << j.dump(1);
}
}  // namespace

// Each damaged file stops the start-up with the file, the pointer and the
// reason; none may allocate or loop its way past the check.
TEST(HeadlessRun, OutOfRangeValuesInDataFilesStopTheStartUp) {
  struct Case {
    const char* file;
    const char* pointer;
    // A JSON value, so one table can hold numbers, strings and arrays; {-1, 2} in the list below
    // becomes the array [-1,2].
    nlohmann::json value;
    const char* reason;
  };
  // Many values sit just outside a limit: 16 where 15 is the highest index, 0 where 1 is the
  // lowest size. Others are well formed but clash with the rest of the data: track id 1 is
  // allowed, yet may be listed once, and scene index 0 would make the boot scene load itself.
  const Case cases[] = {
      {"settings/settings.json", "/IdleLevelConfig/0/id", 2000000000, "expected one of 0, 1, 2, 3, not 2000000000"},
      {"settings/settings.json", "/IdleLevelConfig/1/id", 1, "upgrade track 1 listed twice"},
      {"settings/settings.json", "/hammerStartAmount", -5, "must be from 0 to 1000000, not -5"},
      {"settings/settings.json", "/reward/initial", -3, "must be from 0 to 1000000000, not -3"},
      {"settings/sounds.json", "/sounds/0/id", 100000000, "expected one of 0, 1, 2, 3, 100, not 100000000"},
      {"settings/sounds.json", "/audioClipCount", 5000000, "must be from 1 to 32, not 5000000"},
      {"settings/sounds.json", "/audioClipCount", 0, "must be from 1 to 32, not 0"},
      {"settings/particles.json", "/configs/0/size", 5000000, "must be from 1 to 256, not 5000000"},
      {"settings/particles.json", "/configs/0/size", 0, "must be from 1 to 256, not 0"},
      {"settings/particles.json", "/configs/0/particleId", 70000000, "expected one of 0, 1, 2, not 70000000"},
      {"spawning/sequence01.json", "/entries/0/typeId", 7, "expected one of 0, 1, 2, 9999, not 7"},
      {"spawning/sequence01.json", "/entries/0/delay", -1, "must be from 0 to 3600, not -1"},
      {"spawning/sequence01.json", "/entries/0/spawnIndex", 16, "must be from -1 to 15, not 16"},
      {"spawning/sequence01.json", "/configs/0/amount", -3, "must be from 0 to 1000, not -3"},
      {"spawning/sequence01.json", "/configs/0/delay", {-1, 2}, "seconds must be from 0 to 3600"},
      {"spawning/sequence01.json", "/configs/0/ids/0", 3, "expected one of 0, 1, 2, 9999, not 3"},
      {"insects/profile.json", "/entries/0/typeId", 5, "expected one of 0, 1, 2, 9999, not 5"},
      {"settings/drawingZones.json", "/configs/1/type", 1, "expected one of 0, 2, 3, not 1"},
      {"settings/drawingZones.json", "/configs/0/cost", -1, "must be from 0 to 1000000, not -1"},
      {"settings/drawingZones.json", "/configs", nlohmann::json::array(),
       "a drawing-zone profile needs at least one configuration"},
      {"ui/button.json", "/Other", nlohmann::json::array(), "a button profile needs at least one look"},
      {"worlds/world01.json", "/root/children/1/components/4/shape", 5, "expected one of 0, 1, not 5"},
      {"scenes/game.json", "/objects/9/children/0/components/0/imageType", 7, "expected one of 0, 1, 2, 3, not 7"},
      {"scenes/game.json", "/objects/9/children/0/children/0/children/0/components/0/alignment", 3,
       "expected one of 0, 1, 2, not 3"},
      {"scenes/boot.json", "/objects/1/components/0/levelLoadIndex", 0, "the scene would load itself forever"},
      {"scenes/boot.json", "/objects/1/components/0/levelLoadIndex", 9, "no scene with build index 9"},
      {"scenes/boot.json", "/objects/1/components/0/levelLoadIndex", -1, "no scene with build index -1"},
      {"worlds/world01.json", "/root/children/8/components/0/sampleRate", 5000000, "must be from 1 to 100"},
      {"worlds/world01.json", "/root/children/8/components/1/index", 16, "must be from 0 to 15, not 16"},
      {"scenes/game.json", "/objects/0/components/0/databaseName", "../../x.db",
       "\"../../x.db\" is not a file name inside the data folder"},
      {"scenes/game.json", "/objects/0/components/0/databaseName", "/tmp/x.db", "\"/tmp/x.db\" is not a file name"},
      {"scenes/game.json", "/objects/0/components/0/databaseName", "", "\"\" is not a file name"},
  };
  for (const Case& c : cases) {
    testsupport::TempDir dir;
    CopyAssetsWith(dir, c.file, c.pointer, c.value);
    RunResult r =
        RunAntwall("--headless --frames 12 --assets " + dir.str() + "/assets --data-dir " + dir.str() + "/data");
    // The pointer that placed the value is also the one expected in the message, so the program
    // must name the exact spot and not merely the file. The reason may be just the start of the
    // printed one.
    const std::string expected = std::string(c.file) + ": " + c.pointer + ": " + c.reason;
    EXPECT_EQ(r.status, 1) << expected << "\n" << r.out;
    EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
  }
}

TEST(HeadlessRun, ADatabaseThatCannotBeWrittenStopsTheStartUp) {
  testsupport::TempDir dir;
  const std::string data = dir.str() + "/data";
  // This run creates the database; without it there would be no file to protect, and the second
  // run would simply make a new one.
  ASSERT_EQ(RunAntwall("--headless --frames 12 --data-dir " + data).status, 0);
  const std::string db = data + "/antwall.db";
  ASSERT_TRUE(std::filesystem::exists(db));
  // Replaces all permission bits, leaving the file readable for everybody and writable for nobody.
  std::filesystem::permissions(db, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                       std::filesystem::perms::others_read);
  // Root may write in spite of the permission bits, so the refusal cannot be provoked there and
  // the test is skipped instead of failing.
  if (access(db.c_str(), W_OK) == 0) GTEST_SKIP() << "write protection has no effect for this user (root)";
  RunResult r = RunAntwall("--headless --frames 12 --data-dir " + data);
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("cannot open database \"" + db + "\": the file is read-only"), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find("ran 12 frames"), std::string::npos) << r.out;
}

#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace {
// Reads one pixel with y counted from the bottom, the direction input files use too: the press at
// (270, 210) hits the Play button whose colour is sampled at (150, 210). In an image of 960 rows,
// yUp 480 is stored row 479. Each pixel takes four bytes, and the point must lie inside the image,
// as nothing here checks it.
engine::Color Pixel(const engine::Sprite& png, int x, int yUp) {
  int y = png.height() - 1 - yUp;  // rows are stored top first
  const auto* p = &png.pixels()[static_cast<size_t>((y * png.width() + x) * 4)];
  return {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
}
// Compares red, green and blue and ignores alpha. The tolerance lets a channel differ by 7 steps
// of 255 (0.027) but not by 8 (0.031).
bool Near(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}
}  // namespace

TEST(HeadlessRun, AClickOnPlayStartsTheLevelAndShowsTheBattlePanel) {
  testsupport::TempDir dir;
  // The press falls after half a second, when the main panel is up. The 90 frames of the second
  // run last 1.5 seconds at 60 a second, which leaves about 0.9 after the release.
  dir.Write("click.json", R"([{"t": 0.5, "type": "press", "x": 270, "y": 210}, {"t": 0.6, "type": "release"}])");
  std::string events = dir.str() + "/events.jsonl";
  // Both runs share the events path and the player data. The list checked below is that of the
  // second run, and it holds just one start-up, so that run must replace the file and not append
  // to it.
  std::string args = " --data-dir " + FinishedTutorialData(dir) + " --events " + events;

  RunResult before = RunAntwall("--headless --frames 45 --screenshot " + dir.str() + "/main.png" + args);
  ASSERT_EQ(before.status, 0) << before.out;
  auto main = engine::Sprite::LoadPng(dir.str() + "/main.png");
  EXPECT_TRUE(Near(Pixel(*main, 20, 480), engine::Color(0x1F / 255.f, 0x3B / 255.f, 0x2A / 255.f)));  // Main panel
  EXPECT_TRUE(Near(Pixel(*main, 150, 210), engine::Color(0xF2 / 255.f, 0xA5 / 255.f, 0x31 / 255.f)));  // Play button

  RunResult r = RunAntwall("--headless --frames 90 --input " + dir.str() + "/click.json --screenshot " + dir.str() +
                           "/battle.png" + args);
  ASSERT_EQ(r.status, 0) << r.out;
  std::vector<std::string> seen;
  // The flow and economy channels; the world's own messages are checked by the replays of play.
  const std::set<std::string> flow = {"UIPanelName", "Haptic", "LevelSignal", "Analytics", "Level", "GameStatus", "Wallet"};
  // dump writes object keys in alphabetical order, so the expected texts have Coin before Ham and
  // FailCount first. The whole list is compared in order; the Wallet lines follow from 0.9 seconds
  // at 3.5 units, 3.15, of which three whole steps show: 60 to 63.
  for (const auto& line : ReadLines(events))
    if (flow.count(line["channel"].get<std::string>()))
      seen.push_back(line["channel"].get<std::string>() + "=" + line["value"].dump());
  // Start-up loads world 1 and reports it; PLAY runs the level, which gives
  // its wall material and refills 3.5 units a second.
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "UIPanelName=10", R"(Haptic="LightImpact")", "LevelSignal=1",
                      R"(Analytics={"call":"LevelStarted","level":1})",
                      R"(Level={"FailCount":0,"IsBoss":false,"LoopCount":0,"Number":1,"RestartCount":0})",
                      "GameStatus=1", "UIPanelName=20", R"(Wallet={"Coin":0,"Ham":60})",
                      R"(Wallet={"Coin":0,"Ham":61})", R"(Wallet={"Coin":0,"Ham":62})",
                      R"(Wallet={"Coin":0,"Ham":63})"}));
  auto battle = engine::Sprite::LoadPng(dir.str() + "/battle.png");
  // The same point held the main panel's colour before the click, so a change here shows that the
  // panel has gone.
  EXPECT_FALSE(Near(Pixel(*battle, 20, 480), engine::Color(0x1F / 255.f, 0x3B / 255.f, 0x2A / 255.f)));  // Main is gone
  EXPECT_TRUE(Near(Pixel(*battle, 68, 800), engine::Color(0xF1 / 255.f, 0x6C / 255.f, 0x56 / 255.f)));  // HUD life icon
}

TEST(HeadlessRun, AStrokeAfterPlaySpendsWallMaterialByItsLength) {
  testsupport::TempDir dir;
  // Play, then a stroke across the Regular ground (cost 1) 12 units long, one sample a frame.
  nlohmann::json input = {{{"t", 0.5}, {"type", "press"}, {"x", 270}, {"y", 210}}, {{"t", 0.6}, {"type", "release"}}};
  // The 24 steps of 12.79 pixels make 306.96 pixels; for 12 units that is 25.58 pixels a unit, or
  // half a unit a step. The samples run from 1.5 to 1.9 seconds, well after Play has been
  // released, and the release follows at 2.0.
  for (int i = 0; i <= 24; ++i)
    input.push_back({{"t", 1.5 + i / 60.0}, {"type", i == 0 ? "press" : "move"}, {"x", 116.5 + i * 12.79}, {"y", 251.2}});
  input.push_back({{"t", 2.0}, {"type", "release"}});
  dir.Write("stroke.json", input.dump());
  std::string events = dir.str() + "/events.jsonl";
  RunResult r = RunAntwall("--headless --seconds 2.5 --input " + dir.str() + "/stroke.json --events " + events +
                           " --data-dir " + FinishedTutorialData(dir));
  ASSERT_EQ(r.status, 0) << r.out;
  std::vector<int> ham;
  for (const auto& line : ReadLines(events))
    if (line["channel"] == "Wallet") ham.push_back(line["value"]["Ham"].get<int>());
  ASSERT_GE(ham.size(), 2u);
  EXPECT_EQ(ham.front(), 60);  // the level's start amount
  // The refill raises the amount until the stroke begins, so the cost is measured from the highest
  // value and not from the first 60. The refill also goes on near the stroke; a drop of 11 to 13
  // passes.
  int highest = *std::max_element(ham.begin(), ham.end());
  EXPECT_NEAR(highest - ham.back(), 12, 1);
}

namespace {

/// The events of one channel, in order.
std::vector<nlohmann::json> Values(const std::vector<nlohmann::json>& lines, const std::string& channel) {
  // Copies the values out, so the result does not depend on the lines. A channel without events
  // gives an empty list. Each line must have a "channel" key, because the lines are const and a
  // lookup there cannot add it.
  std::vector<nlohmann::json> out;
  for (const auto& line : lines)
    if (line["channel"] == channel) out.push_back(line["value"]);
  return out;
}

}  // namespace

// The strokes of a player who won level 1, recorded from the game scene by
// scripts/record-win-input; the runner replays them on the data folder of a
// player who has finished the tutorial, as the recording played.
TEST(HeadlessRun, TheRecordedStrokesWinLevelOneAndCollectingStartsLevelTwo) {
  testsupport::TempDir dir;
  std::string events = dir.str() + "/events.jsonl";
  // The 52 seconds must cover the whole recording: the fight, the win and the tap on COLLECT that
  // brings up the next level.
  RunResult r = RunAntwall("--headless --seconds 52 --input " + std::string(ANTWALL_E2E_DATA) +
                           "/level1-win.json --events " + events + " --data-dir " + FinishedTutorialData(dir));
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<nlohmann::json> lines = ReadLines(events);

  const auto deaths = Values(lines, "InsectDestroyMessage");
  const auto progress = Values(lines, "LevelProgressionMessage");
  ASSERT_FALSE(progress.empty());
  const int total = progress.front()["Progression"]["Total"].get<int>();  // level 1's, published as it loads
  EXPECT_EQ(total, 8);
  // One death for each insect of the level: more would mean a death was published twice, fewer
  // that one is still alive.
  EXPECT_EQ(static_cast<int>(deaths.size()), total);
  for (const auto& d : deaths) EXPECT_TRUE(d["active"].get<bool>());
  // The highest count is taken, not the last, because the next world loads within the same run and
  // may publish progress of its own.
  int most = 0;
  for (const auto& p : progress) most = std::max(most, p["Progression"]["Current"].get<int>());
  EXPECT_EQ(most, total);

  // Level 2 adds no third status: it is loaded and reported as started, but no one presses Play.
  // The list in the click test shows the same order, LevelStarted before GameStatus=1.
  std::vector<int> statuses;
  for (const auto& s : Values(lines, "GameStatus")) statuses.push_back(s.get<int>());
  EXPECT_EQ(statuses, (std::vector<int>{1, 2}));  // Running, then Win

  // COLLECT pays three coins a kill on level 1, then the next world starts.
  std::vector<int> coins;
  for (const auto& w : Values(lines, "Wallet")) coins.push_back(w["Coin"].get<int>());
  ASSERT_FALSE(coins.empty());
  // With the 8 insects of level 1 that is 24 coins.
  EXPECT_EQ(coins.back(), 3 * total);
  std::vector<std::string> reports;
  for (const auto& a : Values(lines, "Analytics")) reports.push_back(a.dump());
  EXPECT_EQ(reports, (std::vector<std::string>{R"({"call":"LevelStarted","level":1})",
                                               R"({"call":"LevelCompleted","level":1})",
                                               R"({"call":"LevelStarted","level":2})"}));
  EXPECT_EQ(Values(lines, "Level").back()["Number"], 2);
}

// A run that saves its last frame draws that frame alone; drawing changes
// nothing of the game, so both runs publish the same events, line for line.
TEST(HeadlessRun, ARunThatSavesItsLastFramePlaysAsOneThatDoesNot) {
  testsupport::TempDir dir;
  // Each run gets its own player data. With a shared folder the second would begin from what the
  // first had stored, and the two event files could differ for that reason alone.
  auto run = [&](const std::string& name, const std::string& extra) {
    testsupport::TempDir data;
    std::string events = dir.str() + "/" + name + ".jsonl";
    RunResult r = RunAntwall("--headless --seconds 52 --input " + std::string(ANTWALL_E2E_DATA) +
                             "/level1-win.json --events " + events + " --data-dir " +
                             FinishedTutorialData(data) + extra);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this lambda has to return
    // the text.
    EXPECT_EQ(r.status, 0) << r.out;
    std::ifstream in(events);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  const std::string plain = run("plain", "");
  const std::string drawn = run("drawn", " --screenshot " + dir.str() + "/last.png");
  // Two empty files would be equal as well; this makes sure that a game was played before the
  // texts are compared.
  ASSERT_NE(plain.find("\"GameStatus\""), std::string::npos);
  EXPECT_EQ(drawn, plain);
  auto last = engine::Sprite::LoadPng(dir.str() + "/last.png");
  // Stops here if the picture could not be loaded, since the lines below dereference it.
  ASSERT_TRUE(last);
  EXPECT_EQ(last->width(), 540);
  // The frame is drawn: the world's background, not an empty target.
  EXPECT_GT(Pixel(*last, 270, 480).a, 0.99f);
}

TEST(HeadlessRun, LevelOneIsLostWithoutStrokes) {
  testsupport::TempDir dir;
  // One click on Play and nothing more, so no wall is ever drawn.
  dir.Write("click.json", R"([{"t": 0.6, "type": "press", "x": 270, "y": 210}, {"t": 0.62, "type": "release"}])");
  std::string events = dir.str() + "/events.jsonl";
  RunResult r = RunAntwall("--headless --seconds 60 --input " + dir.str() + "/click.json --events " + events +
                           " --data-dir " + FinishedTutorialData(dir));
  ASSERT_EQ(r.status, 0) << r.out;
  const std::vector<nlohmann::json> lines = ReadLines(events);
  std::vector<int> statuses;
  for (const auto& s : Values(lines, "GameStatus")) statuses.push_back(s.get<int>());
  EXPECT_EQ(statuses, (std::vector<int>{1, 3}));  // Running, then Fail
  // 8 is the total of level 1, as the winning run checks; a lost level must have left at least one
  // insect alive.
  EXPECT_LT(Values(lines, "InsectDestroyMessage").size(), 8u);
  // The failure has to be the last report, so no further level may start within the 60 seconds.
  EXPECT_EQ(Values(lines, "Analytics").back().dump(), R"({"call":"LevelFailed","level":1})");
}

// A new player's first run: nobody presses Play, the tutorial starts level 1
// and freezes it over the drawing hint; the first stroke moves it on, and the
// goal is explained three seconds later. The step is in the store afterwards.
TEST(HeadlessRun, AFreshDataFolderStartsTheTutorialAndAStrokeMovesItToTheGoal) {
  testsupport::TempDir dir;
  const std::string data = dir.str() + "/data";
  std::string events = dir.str() + "/events.jsonl";
  // The data folder is left fresh on purpose, without FinishedTutorialData, and there is no input.
  // The second run below uses the same folder and so goes on from what this one stored.
  RunResult hint = RunAntwall("--headless --seconds 1 --screenshot " + dir.str() + "/hint.png --events " + events +
                              " --data-dir " + data);
  ASSERT_EQ(hint.status, 0) << hint.out;
  std::vector<int> statuses;
  for (const auto& s : Values(ReadLines(events), "GameStatus")) statuses.push_back(s.get<int>());
  EXPECT_EQ(statuses, (std::vector<int>{1}));  // Running, without a tap
  auto shot = engine::Sprite::LoadPng(dir.str() + "/hint.png");
  const engine::Color glove(0xED / 255.f, 0xEA / 255.f, 0xF3 / 255.f);
  EXPECT_TRUE(Near(Pixel(*shot, 445, 260), glove));  // the drawing hint's finger

  nlohmann::json input = nlohmann::json::array();
  // Thirteen samples take the stroke from x 150 to 390 between 1.5 and 1.7 seconds, and the
  // release comes at 1.8.
  for (int i = 0; i <= 12; ++i)
    input.push_back({{"t", 1.5 + i / 60.0}, {"type", i == 0 ? "press" : "move"}, {"x", 150 + i * 20}, {"y", 251.2}});
  input.push_back({{"t", 1.8}, {"type", "release"}});
  dir.Write("stroke.json", input.dump());
  // Three seconds after the release is 4.8, so a run of 5.5 seconds ends with the goal message on
  // the screen.
  RunResult goal = RunAntwall("--headless --seconds 5.5 --input " + dir.str() + "/stroke.json --screenshot " +
                              dir.str() + "/goal.png --data-dir " + data);
  ASSERT_EQ(goal.status, 0) << goal.out;
  auto goalShot = engine::Sprite::LoadPng(dir.str() + "/goal.png");
  // The same point showed the glove in the first picture, so the two checks together prove the
  // change.
  EXPECT_FALSE(Near(Pixel(*goalShot, 445, 260), glove));  // the hint is gone
  EXPECT_TRUE(Near(Pixel(*goalShot, 230, 436), engine::Color(0xEA / 255.f, 0x9A / 255.f, 0x28 / 255.f)))
      << "the goal message's continue button";

  namespace Storage = Quenvar::SDK::Quenvar::SDK::Storage;
  // Opened only after the runner has ended, so it reads what was really written to disk. The store
  // works on this database and is declared after it, which means it is destroyed first.
  Storage::SqlDatabase db(data + "/antwall.db");
  // The key must be the one the program was built with, as the store is made with a hash key for
  // its documents.
  Storage::DocumentDB store(db, build_settings::kDocumentHashKey);
  // The value passed along is Draw, not the expected Goal, so a store that merely handed it back
  // would fail the test.
  EXPECT_EQ(store.Get<Quenvar::Game::TutorialStep>("tuto.step", Quenvar::Game::TutorialStep::Draw),
            Quenvar::Game::TutorialStep::Goal);
}
