#include <array>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/TempDir.h"

namespace {

struct RunResult {
  int status = -1;
  std::string out;
};

RunResult RunAntwall(const std::string& args) {
  std::string cmd = std::string(ANTWALL_EXE) + " " + args + " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.out += buf.data();
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return r;
}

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
  for (const auto& line : ReadLines(events)) {
    EXPECT_TRUE(line.contains("frame"));
    EXPECT_TRUE(line.contains("channel"));
    EXPECT_TRUE(line.contains("value"));
  }
}

TEST(HeadlessRun, BadArgumentsAndBadDataFilesStopWithAClearMessage) {
  RunResult bad = RunAntwall("--headless --frames lots");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.out.find("bad number for --frames"), std::string::npos) << bad.out;

  testsupport::TempDir dir;
  dir.Write("project.json", R"({"scenes": ["scenes/boot.json"], "layers": {"Default": 0}})");
  dir.Write("scenes/boot.json", R"({"objects": [{"name": "Boot", "components": [{"type": "Nope"}]}]})");
  RunResult broken = RunAntwall("--headless --frames 1 --assets " + dir.str() + " --data-dir " + dir.str());
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.out.find("scenes/boot.json: /objects/0/components/0/type: unknown component type \"Nope\""),
            std::string::npos)
      << broken.out;
}
