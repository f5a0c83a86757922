// Loading the settings loads the world list, and a world that could not be
// played through is refused there, at start-up, not in the middle of a level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/TypeRegistry.h"
#include "game/bootstrap/GameTypes.h"
#include "game/bootstrap/Settings.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;

namespace {

struct File {
  const char* path;
  const char* text;
};

// Two worlds sharing a template whose lines 0 and 2 sit at different depths,
// and a profile of small and medium ants; the second world is in the loop.
const File kGood[] = {
    {"settings.json", R"({"type": "Settings", "list": "worlds/worlds.json", "hammerStartAmount": 60})"},
    {"worlds/worlds.json",
     R"({"type": "WorldListLoop", "levels": ["worlds/w1Data.json"], "levelsLoop": ["worlds/w2Data.json"]})"},
    {"worlds/w1Data.json", R"({"type": "WorldData", "id": 1, "template": "worlds/w.json",
        "spawnerSequence": "spawning/s1.json", "spawnerInsectProfile": "insects/profile.json"})"},
    {"worlds/w2Data.json", R"({"type": "WorldData", "id": 2, "template": "worlds/w.json",
        "spawnerSequence": "spawning/s2.json", "spawnerInsectProfile": "insects/profile.json"})"},
    {"worlds/w.json", R"({"type": "Template", "root": {"name": "World", "children": [
        {"name": "Lines", "active": false, "children": [
          {"name": "Nest"},
          {"name": "Far", "components": [{"type": "SpawnerLine", "index": 2}]}]},
        {"name": "Near", "components": [{"type": "SpawnerLine"}]}]}})"},
    {"spawning/s1.json", R"({"type": "SpawnerSequence", "entries": [
        {"delay": 1, "typeId": 0, "spawnIndex": 0}, {"delay": 2, "typeId": 9999, "spawnIndex": -1},
        {"delay": 1, "typeId": 1, "spawnIndex": 2}]})"},
    {"spawning/s2.json",
     R"({"type": "SpawnerSequence", "entries": [{"delay": 1, "typeId": 1, "spawnIndex": -1}]})"},
    {"insects/profile.json", R"({"type": "SpawnerInsectProfile", "entries": [
        {"typeId": 0, "template": "insects/ant.json"}, {"typeId": 1, "template": "insects/ant.json"}]})"},
    {"insects/ant.json", R"({"type": "Template", "root": {"name": "Ant"}})"},
};

class SettingsLoad : public ::testing::Test {
 protected:
  SettingsLoad() {
    RegisterGameTypes(types);
    for (const File& f : kGood) dir.Write(f.path, f.text);
  }
  std::shared_ptr<Settings> Load() {
    engine::AssetDatabase assets(dir.str(), types);
    return assets.Load<Settings>("settings.json");
  }

  testsupport::TempDir dir;
  engine::TypeRegistry types;
};

}  // namespace

TEST_F(SettingsLoad, PlayableWorldsAndAnUnreadPoolLoad) {
  dir.Write("fx/blood.json", R"({"type": "Template", "root": {"name": "Blood"}})");
  dir.Write("settings.json", R"({"type": "Settings", "list": "worlds/worlds.json", "hammerStartAmount": 60,
      "poolFxBlood": {"template": "fx/blood.json", "size": 12}})");
  auto settings = Load();
  EXPECT_EQ(settings->list->Get(1)->id, 1);
  EXPECT_EQ(settings->list->Get(2)->id, 2);
  EXPECT_EQ(settings->poolFxBlood.size, 12);
  ASSERT_TRUE(settings->poolFxBlood.template_);
  EXPECT_EQ(settings->poolFxBlood.template_->root()["name"], "Blood");
}

TEST_F(SettingsLoad, AWorldThatCouldNotBePlayedThroughIsRefused) {
  struct Case {
    std::vector<File> changes;
    const char* file;
    const char* pointer;
    const char* reason;
  };
  const Case cases[] = {
      {{{"spawning/s1.json", R"({"type": "SpawnerSequence", "entries": [
           {"delay": 1, "typeId": 0, "spawnIndex": 0}, {"delay": 1, "typeId": 2, "spawnIndex": 0}]})"}},
       "spawning/s1.json",
       "/entries/1/typeId",
       "insect type BigAnt has no template in the insect profile insects/profile.json of the world "
       "worlds/w1Data.json"},
      {{{"insects/profile.json", R"({"type": "SpawnerInsectProfile", "entries": [
           {"typeId": 0, "template": "insects/ant.json"}, {"typeId": 1, "template": null}]})"}},
       "spawning/s1.json",
       "/entries/2/typeId",
       "insect type MediumAnt has no template"},
      {{{"spawning/s1.json", R"({"type": "SpawnerSequence", "entries": [
           {"delay": 1, "typeId": 9999, "spawnIndex": 1}]})"}},
       "spawning/s1.json",
       "/entries/0/spawnIndex",
       "spawn line 1 is not in the template worlds/w.json of the world worlds/w1Data.json, which has lines "
       "0, 2"},
      {{{"spawning/s2.json",
         R"({"type": "SpawnerSequence", "entries": [{"delay": 1, "typeId": 0, "spawnIndex": 3}]})"}},
       "spawning/s2.json",
       "/entries/0/spawnIndex",
       "of the world worlds/w2Data.json"},
      {{{"worlds/w.json", R"({"type": "Template", "root": {"name": "World"}})"}},
       "spawning/s1.json",
       "/entries/0/spawnIndex",
       "which has none"},
      {{{"spawning/s1.json",
         R"({"type": "SpawnerSequence", "entries": [{"delay": 1, "typeId": 0, "spawnIndex": -1}]})"},
        {"worlds/w.json", R"({"type": "Template", "root": {"name": "World"}})"}},
       "spawning/s1.json",
       "/entries/0/spawnIndex",
       "any spawn line, but the template worlds/w.json"},
      {{{"worlds/w.json", R"({"type": "Template", "root": {"name": "World", "children": [
           {"name": "Near", "components": [{"type": "SpawnerLine", "index": 16}]}]}})"}},
       "worlds/w.json",
       "/root/children/0/components/0/index",
       "spawn line index 16 outside 0 to 15"},
      {{{"insects/profile.json", R"({"type": "SpawnerInsectProfile", "entries": [
           {"typeId": 0, "template": "insects/ant.json"}, {"typeId": 0, "template": "insects/ant.json"}]})"}},
       "insects/profile.json",
       "/entries/1/typeId",
       "insect type SmallAnt is listed twice"},
      {{{"worlds/w2Data.json", R"({"type": "WorldData", "id": 2, "template": "worlds/w.json",
           "spawnerInsectProfile": "insects/profile.json"})"}},
       "worlds/w2Data.json",
       "/spawnerSequence",
       "a world needs its schedule"},
      {{{"worlds/worlds.json", R"({"type": "WorldListLoop", "levels": [], "levelsLoop": []})"}},
       "worlds/worlds.json",
       "/levels",
       "the world list holds no world"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    for (const File& f : kGood) dir.Write(f.path, f.text);
    for (const File& f : c.changes) dir.Write(f.path, f.text);
    try {
      Load();
      ADD_FAILURE() << "case " << i << " was accepted: " << c.changes.front().text;
    } catch (const engine::AssetLoadException& e) {
      EXPECT_EQ(e.file(), c.file) << e.what();
      EXPECT_EQ(e.pointer(), c.pointer) << e.what();
      EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
    }
  }
}
