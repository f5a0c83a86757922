// The runner on a copy of the shipped assets with one file damaged: every
// file the scenes can reach is checked before the first frame, so each
// damage stops the start-up with exit 1 and one message naming the file,
// the JSON pointer and the reason.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "support/RunAntwall.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

using testsupport::RunAntwall;
using testsupport::RunResult;

// Throws when the file is missing or is not JSON, which fails the test. Object keys come back
// sorted, but arrays keep their order, so indices such as /root/components/6 still hold after the
// file is written again.
json Read(const fs::path& p) { return json::parse(std::ifstream(p)); }

// Erases the first component of this type. Those after it move down one place, so the indices in
// the expected messages count positions after the removal.
void RemoveComponent(json& object, const std::string& type) {
  auto& list = object["components"];
  for (auto it = list.begin(); it != list.end(); ++it)
    if ((*it)["type"] == type) {
      // The erase invalidates the iterator, so the function has to return before the loop advances
      // it.
      list.erase(it);
      return;
    }
  // Keeps a renamed component from leaving the asset undamaged unnoticed. FAIL() returns from this
  // function alone, which is why it has to be void, and the case still runs on.
  FAIL() << "no " << type << " to remove";
}

// A row uses either damage or text: a damage that is set wins, and without one text must not be
// null, because it is streamed to the file.
struct Case {
  const char* what;
  const char* file;
  std::function<void(json&)> damage;  // edits the file's JSON...
  const char* text;                   // ...or replaces the file with this text
  const char* message;                // the start of the message after "antwall: "
};

}  // namespace

TEST(DamagedAssets, EachDamagedFileStopsTheStartUpWithFilePointerAndReason) {
  const std::vector<Case> cases = {
      {"a wall template without the body its Wall needs", "templates/wall.json",
       [](json& j) { RemoveComponent(j["root"], "Rigidbody2D"); }, nullptr,
       "templates/wall.json: /root/components/6: Wall on object \"Wall\" needs Rigidbody2D on the same object"},
      {"an insect template without its path agent", "insects/bigAnt.json",
       [](json& j) { RemoveComponent(j["root"], "PathAgent"); }, nullptr,
       "insects/bigAnt.json: /root/components/4: InsectManager on object \"BigAnt\" needs PathAgent on the same "
       "object"},
      {"a spawn line without its spline, in a world of the loop", "worlds/world16.json",
       [](json& j) { RemoveComponent(j["root"]["children"][17], "SplineComputer"); }, nullptr,
       "worlds/world16.json: /root/children/17/components/0: SpawnerLine on object \"World16/SpawnLine0\" needs "
       "SplineComputer on the same object"},
      {"an effect without its particle system", "effects/insectBlood.json",
       [](json& j) { RemoveComponent(j["root"], "ParticleSystem"); }, nullptr,
       "effects/insectBlood.json: /root/components/1: ParticleController on object \"InsectBloodFx\" needs "
       "ParticleSystem on the same object"},
      {"an effect the pool could not play", "effects/insectBlood.json",
       [](json& j) {
         // Both have to go. With just the ParticleSystem removed, the controller's own need for it
         // is reported against the effect file, as in the row before; with neither left, the
         // message names the settings entry that refers to the effect.
         RemoveComponent(j["root"], "ParticleController");
         RemoveComponent(j["root"], "ParticleSystem");
       },
       nullptr,
       "settings/particles.json: /configs/0/template: the effect effects/insectBlood.json has neither a "
       "ParticleController nor a ParticleSystem on its root"},
      {"a missing world list", "settings/settings.json", [](json& j) { j["list"] = "worlds/none.json"; }, nullptr,
       "settings/settings.json: /list: missing asset \"worlds/none.json\""},
      {"a missing wall material", "templates/wall.json",
       [](json& j) { j["root"]["components"][4]["material"] = "materials/none.json"; }, nullptr,
       "templates/wall.json: /root/components/4/material: missing asset \"materials/none.json\""},
      {"a missing drawing-zone profile", "worlds/world16.json",
       [](json& j) { j["root"]["children"][0]["children"][1]["components"][2]["profile"] = "settings/none.json"; },
       nullptr,
       "worlds/world16.json: /root/children/0/children/1/components/2/profile: missing asset "
       "\"settings/none.json\""},
      {"a missing sound file", "sounds/coins.json", [](json& j) { j["file"] = "sounds/none.wav"; }, nullptr,
       "sounds/coins.json: /file: \"sounds/none.wav\": cannot read the sound"},
      {"bad JSON in an insect template", "insects/bigAnt.json", nullptr, R"({"type": "Template", "root": {)",
       "insects/bigAnt.json: /: not valid JSON"},
      {"bad JSON in the wall material", "materials/wall.json", nullptr, "{\"type\": \"Material\",,}",
       "materials/wall.json: /: not valid JSON"},
      {"bad JSON in the last world's layout", "worlds/world16.json", nullptr, "[",
       "worlds/world16.json: /: not valid JSON"},
      {"an unknown field in the drawing-zone profile", "settings/drawingZones.json",
       [](json& j) { j["configs"][0]["colour"] = "#FFFFFF"; }, nullptr,
       "settings/drawingZones.json: /configs/0/colour: unknown field"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempDir dir;
    // A new copy for each case keeps one damage from hiding the next.
    fs::path assets = dir.path() / "assets";
    fs::copy(build_settings::kAssetsDir, assets, fs::copy_options::recursive);
    fs::path file = assets / c.file;
    // A std::function made from nullptr is empty and tests false, which selects the replacement
    // text.
    if (c.damage) {
      json j = Read(file);
      c.damage(j);
      // The temporary stream closes at the end of the statement, so the file is complete before
      // the runner opens it.
      std::ofstream(file) << j.dump(1);
    } else {
      std::ofstream(file) << c.text;
    }
    RunResult r = RunAntwall("--headless --frames 1 --assets " + assets.string() + " --data-dir " + dir.str() + "/data");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(std::string("antwall: ") + c.message), std::string::npos) << r.out;
    // A finished run prints a line such as "ran 120 frames", so finding no "ran " shows that the
    // check came before the first frame.
    EXPECT_EQ(r.out.find("ran "), std::string::npos) << "frames ran: " << r.out;
  }
}
