// The game as a packager installs it: `cmake --install` into a prefix, then
// the installed program run from a folder that is neither the prefix nor the
// source tree.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/GameScene.h"
#include "support/RunAntwall.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using Result = testsupport::RunResult;

/// Runs `command` through the shell; stdout and stderr together.
Result Shell(const std::string& command) { return testsupport::RunShell(command); }

std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

std::string Read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

/// The values published on `channel`, in order.
std::vector<nlohmann::json> Values(const fs::path& events, const std::string& channel) {
  std::vector<nlohmann::json> out;
  std::ifstream in(events);
  std::string line;
  while (std::getline(in, line)) {
    nlohmann::json j = nlohmann::json::parse(line);
    if (j["channel"] == channel) out.push_back(j["value"]);
  }
  return out;
}

}  // namespace

TEST(InstalledGame, TheInstalledProgramWinsLevelOneFromAnotherFolder) {
  testsupport::TempDir dir;
  const fs::path prefix = dir.path() / "prefix";
  const Result install = Shell(Quoted(ANTWALL_CMAKE) + " --install " + Quoted(ANTWALL_BUILD_DIR) +
                               " --prefix " + Quoted(prefix));
  ASSERT_EQ(install.status, 0) << install.out;

  // What the install lays out: the program, its data, a desktop entry and the icon it names.
  const fs::path program = prefix / "bin/antwall";
  ASSERT_TRUE(fs::is_regular_file(program));
  EXPECT_TRUE(fs::is_regular_file(prefix / "share/antwall/project.json"));
  const std::string entry = Read(prefix / "share/applications/antwall.desktop");
  EXPECT_NE(entry.find("[Desktop Entry]"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nExec=" + program.string() + "\n"), std::string::npos) << entry;
  EXPECT_NE(entry.find("\nIcon=antwall\n"), std::string::npos) << entry;
  EXPECT_EQ(Read(prefix / "share/icons/hicolor/scalable/apps/antwall.svg").rfind("<svg", 0), 0u);

  // The recorded strokes of a level-1 win, replayed from an unrelated folder.
  const fs::path elsewhere = dir.path() / "elsewhere";
  fs::create_directories(elsewhere);
  const std::string data = dir.str() + "/data";
  testsupport::StoreTutorialStep(data, Quenvar::Game::TutorialStep::Completed);
  const fs::path events = dir.path() / "events.jsonl";
  const Result win =
      Shell("cd " + Quoted(elsewhere) + " && " + Quoted(program) + " --headless --seconds 52 --input " +
            Quoted(fs::path(ANTWALL_E2E_DATA) / "level1-win.json") + " --events " + Quoted(events) +
            " --data-dir " + Quoted(data));
  ASSERT_EQ(win.status, 0) << win.out;
  std::vector<int> statuses;
  for (const auto& s : Values(events, "GameStatus")) statuses.push_back(s.get<int>());
  EXPECT_EQ(statuses, (std::vector<int>{1, 2}));  // Running, then Win
  const auto deaths = Values(events, "InsectDestroyMessage");
  EXPECT_EQ(deaths.size(), 8u);  // every insect of level 1
  const auto wallet = Values(events, "Wallet");
  ASSERT_FALSE(wallet.empty());
  EXPECT_EQ(wallet.back()["Coin"], 3 * 8);  // COLLECT: three coins a kill

  // It read the installed data, not the source tree's: a fault put in the
  // installed copy alone stops it.
  const fs::path settings = prefix / "share/antwall/settings/settings.json";
  const std::string kept = Read(settings);
  nlohmann::ordered_json damaged = nlohmann::ordered_json::parse(kept);
  damaged["hammerStartAmount"] = -5;
  std::ofstream(settings) << damaged.dump(1);
  const Result broken = Shell("cd " + Quoted(elsewhere) + " && " + Quoted(program) +
                              " --headless --frames 1 --data-dir " + Quoted(data));
  std::ofstream(settings) << kept;
  EXPECT_EQ(broken.status, 1) << broken.out;
  EXPECT_NE(broken.out.find("settings/settings.json: /hammerStartAmount: must be from 0 to 1000000, not -5"),
            std::string::npos)
      << broken.out;
}
