#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "core/common/Level.h"
#include "core/common/LevelSignal.h"
#include "core/signal/Signal.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "game/bootstrap/GameTypes.h"
#include "game/debug/EventLog.h"
#include "game/flow/EndOfLevel.h"
#include "game/flow/GameStatus.h"
#include "game/hud/CameraZoomStepMessage.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/insects/Insects.h"
#include "game/levels/WorldData.h"
#include "game/progression/LevelProgressionMessage.h"
#include "game/spawning/SpawnLines.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialMessage.h"
#include "game/tutorial/TutorialNext.h"
#include "game/walls/DrawingPath.h"
#include "game/walls/HammerRefillController.h"
#include "kit/audio/Vibration.h"
#include "kit/effects/CameraTargetPanMovement.h"
#include "kit/input/Path.h"
#include "kit/ui/UIItemExplosionCommand.h"
#include "kit/ui/UIPanelName.h"
#include "services/analytics/HarbexSdk.h"
#include "support/EngineFixture.h"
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

namespace {

using namespace Quenvar::Game;
using nlohmann::json;

class EventLogBusTest : public testsupport::EngineFixture {
 protected:
  template <class T>
  void Publish(const T& value) {
    bus.GetDispatcher<T>().Value(value);
  }

  Quenvar::SDK::Signal bus;
};

}  // namespace

TEST_F(EventLogBusTest, WritesEachBusMessageWithItsFieldsAndSummarisesTheEveryFrameChannels) {
  testsupport::TempDir dir;
  auto file = dir.path() / "events.jsonl";
  dir.Write("spawning/s.json", R"({"type": "SpawnerSequence"})");
  dir.Write("insects/p.json", R"({"type": "SpawnerInsectProfile"})");
  RegisterGameTypes(runtime().types());
  engine::AssetDatabase assets(dir.str(), runtime().types());
  auto& target = scene().CreateObject("Target").AddComponent<TargetPoint>();
  auto& gone = scene().CreateObject("Gone").AddComponent<TargetPoint>();
  auto& scheduler = scene().CreateObject("Scheduler").AddComponent<InsectAIPathUpdateScheduler>();
  auto& pan = scene().CreateObject("Pan").AddComponent<Quenvar::SDK::CameraTargetPanMovement>();
  auto& area = scene().CreateObject("Area");
  auto world = std::make_shared<WorldData>();
  world->id = 7;
  Path path(1024, 1.f);
  const engine::Color zone(0.25f, 0.5f, 0.75f, 1.f);

  // Values already on the bus are replayed at subscription: not recorded,
  // but the baseline of a channel that records changes only.
  Publish(GameStatus::Running);
  Publish(HammerProgression({100, 30}));

  struct Case {
    const char* channel;
    std::function<void()> publish;
    std::optional<json> value;  // none: summarised away, no line
  };
  const Case cases[] = {
      {"LevelSignal", [&] { Publish(Quenvar::SDK::LevelSignal::Start); }, 5},
      {"GameStatus", [&] { Publish(GameStatus::Win); }, 2},
      {"UIPanelName", [&] { Publish(Quenvar::IDS::UIPanelName::Battle); }, 20},
      {"Level", [&] { Publish(Quenvar::SDK::Level(2, 3, 1, 0, true)); },
       json{{"Number", 2}, {"RestartCount", 1}, {"FailCount", 0}, {"IsBoss", true}, {"LoopCount", 3}}},
      {"FlowMessage", [&] { Publish(FlowMessage::NextLevel); }, 2},
      {"UIItemExplosionCommand",
       [&] {
         Publish(Quenvar::IDS::UIItemExplosionCommand{
             Quenvar::IDS::UIItemExplosionType::Coins, 5, {12.5f, -3.f}, true, 0.1f});
       },
       json{{"Type", 1},
            {"maxQuantity", 5},
            {"startPosition", {12.5, -3.0}},
            {"customPosition", true},
            {"durationMult", 0.1}}},  // the float as written, not widened
      {"WorldData", [&] { Publish(WorldDataRef(world)); }, 7},
      {"WorldData", [&] { Publish(WorldDataRef()); }, nullptr},
      {"SpawnerSequence", [&] { Publish(assets.Load<SpawnerSequence>("spawning/s.json")); },
       "spawning/s.json"},
      {"SpawnerInsectProfile", [&] { Publish(assets.Load<SpawnerInsectProfile>("insects/p.json")); },
       "insects/p.json"},
      {"LoadingStep", [&] { Publish(LoadingStep::LoadTemplate); }, 3},
      {"LoadingScreen", [&] { Publish(LoadingScreen::Short); }, 1},
      {"TargetPoint", [&] { Publish(engine::Handle<TargetPoint>(target)); }, "Target"},
      {"TargetPoint",
       [&] {
         engine::Handle<TargetPoint> h(gone);
         engine::Destroy(gone.gameObject());
         Publish(h);
       },
       nullptr},
      {"InsectAIPathUpdateScheduler",
       [&] { Publish(engine::Handle<InsectAIPathUpdateScheduler>(scheduler)); }, "Scheduler"},
      {"CameraTargetPanMovement",
       [&] { Publish(engine::Handle<Quenvar::SDK::CameraTargetPanMovement>(pan)); }, "Pan"},
      {"SpawnerInsectIdMessage",
       [&] {
         Publish(SpawnerInsectIdMessage({1.5f, InsectTypeId::BigAnt, -1}, {1, 2, 0}, true));
       },
       json{{"Entry", {{"delay", 1.5}, {"typeId", 2}, {"spawnIndex", -1}}},
            {"IsLast", true},
            {"Position", {1, 2, 0}}}},
      {"InsectDestroyMessage",
       [&] {
         Publish(InsectDestroyMessage({3, -4, 0.5f}, true));
       },
       json{{"position", {3, -4, 0.5}}, {"active", true}}},
      {"LevelProgressionMessage",
       [&] {
         Publish(LevelProgressionMessage({12, 4}, {3, -4, 0.5f}));
       },
       json{{"Progression", {{"Total", 12}, {"Current", 4}}}, {"worldPosition", {3, -4, 0.5}}}},
      {"CameraZoomStepMessage", [&] { Publish(CameraZoomStepMessage(6)); }, json{{"Step", 6}}},
      {"HammerProgression",
       [&] {
         Publish(HammerProgression({100, 30}));
       },
       std::nullopt},  // the replayed value
      {"HammerProgression",
       [&] {
         Publish(HammerProgression({100, 40}));
       },
       std::nullopt},  // the same quarter as the replayed 30
      {"HammerProgression",
       [&] {
         Publish(HammerProgression({100, 55}));
       },
       json{{"Value", {{"Total", 100}, {"Current", 50}}}}},
      {"HammerProgression",
       [&] {
         Publish(HammerProgression({100, 74}));
       },
       std::nullopt},
      {"HammerProgression",
       [&] {
         Publish(HammerProgression({100, 3}));
       },
       json{{"Value", {{"Total", 100}, {"Current", 0}}}}},  // a unit came in
      {"DrawingPath",
       [&] {
         path.Reset({0, 0, 0});
         Publish(DrawingPath(&path, 2, 0.5f, zone));
       },
       json{{"Path", {{"Count", 1}, {"Completed", false}}},
            {"Mult", 2},
            {"Cost", 0.5},
            {"Color", {0.25, 0.5, 0.75, 1}}}},
      {"DrawingPath",
       [&] {
         path.Add({0.5f, 0, 0});
         Publish(DrawingPath(&path, 2, 0.5f, zone));
       },
       json{{"Path", {{"Count", 2}, {"Completed", false}}},
            {"Mult", 2},
            {"Cost", 0.5},
            {"Color", {0.25, 0.5, 0.75, 1}}}},
      {"DrawingPath",
       [&] {
         path.Add({0.75f, 0, 0});  // within the spacing: the last point follows, no new point
         Publish(DrawingPath(&path, 2, 0.5f, zone));
       },
       std::nullopt},
      {"DrawingPath",
       [&] {
         path.FlagCompleted();
         Publish(DrawingPath(&path, 2, 0.5f, zone));
       },
       json{{"Path", {{"Count", 2}, {"Completed", true}}},
            {"Mult", 2},
            {"Cost", 0.5},
            {"Color", {0.25, 0.5, 0.75, 1}}}},
      {"DrawingPath", [&] { Publish(DrawingPath::Empty()); },
       json{{"Path", nullptr}, {"Mult", 0}, {"Cost", 1}, {"Color", {0, 0, 0, 1}}}},
      {"TutorialMessage",
       [&] {
         Publish(TutorialMessage{TutorialMessageKey::Top, "Draw a wall", true});
       },
       json{{"key", 2}, {"message", "Draw a wall"}, {"withButton", true}}},
      {"TutorialNext", [&] { Publish(TutorialNext{true}); }, json{{"isNext", true}}},
      {"TutorialEvent", [&] { Publish(TutorialEvent(TutorialEventName::ShowYellowArea, &area.transform())); },
       json{{"EventName", 3}, {"SenderTr", "Area"}}},
      {"TutorialEvent", [&] { Publish(TutorialEvent::None()); },
       json{{"EventName", 0}, {"SenderTr", nullptr}}},
  };

  std::vector<std::pair<std::string, json>> expected;
  {
    EventLog log(file.string());
    log.AttachBus(bus);
    for (const auto& c : cases) {
      c.publish();
      if (c.value) expected.emplace_back(c.channel, *c.value);
    }
  }
  auto lines = ReadLines(file);
  ASSERT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i]["channel"], expected[i].first) << i;
    EXPECT_EQ(lines[i]["value"], expected[i].second) << i << " " << expected[i].first;
  }
}
