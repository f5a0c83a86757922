#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/platform/PublisherSdk.h"
#include "game/debug/EventLog.h"
#include "kit/audio/Vibration.h"
#include "services/analytics/HarbexSdk.h"
#include "support/TempDir.h"

using Quenvar::SDK::Analytics::ProgressionStatus;

namespace {

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

}  // namespace

TEST(EventLog, WritesOneLinePerAnalyticsReportAndPerHapticPlayed) {
  testsupport::TempDir dir;
  auto file = dir.path() / "events.jsonl";
  {
    Quenvar::Game::EventLog log(file.string());
    log.AttachPlatform();
    Quenvar::Game::HarbexSdk sink;
    Quenvar::Game::Vibration vibration;
    sink.SendProgression(ProgressionStatus::Win, 3);
    sink.CustomProgression(ProgressionStatus::Fail, "a", "b", "c");
    sink.SendCustom({"x", "y"});
    sink.SendResource(true, "coin", 1, "t", "i");     // dropped by the sink: no line
    engine::PublisherSdk::Api().Initialize(nullptr);  // not a report: no line
    vibration.PresetLightButton();
    vibration.IsActive(false);
    vibration.PresetFailureButton();  // switched off: not played, no line
  }
  engine::PublisherSdk::Api().Reset();
  auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), 4u);
  const std::pair<const char*, nlohmann::json> expected[] = {
      {"Analytics", {{"call", "LevelCompleted"}, {"level", 3}}},
      {"Analytics", {{"call", "ProgressionEvent"}, {"status", 3}, {"names", {"a", "b", "c"}}}},
      {"Analytics", {{"call", "DesignEvent"}, {"name", "x:y"}}},
      {"Haptic", "LightImpact"},
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["channel"], expected[i].first) << i;
    EXPECT_EQ(lines[i]["value"], expected[i].second) << i;
    EXPECT_TRUE(lines[i].contains("frame") && lines[i].contains("time")) << i;
  }
}
