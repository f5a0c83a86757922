// The shipped values that tune play, as the game loads them. docs/balance.md
// explains them; a change here is a change of balance, so it is made on
// purpose, with the world tests run and the docs brought along.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "BuildSettings.h"
#include "engine/nav/PathFinder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/Settings.h"
#include "game/walls/HammerRefillController.h"
#include "game/walls/WallDrawingInputController.h"
#include "support/GameScene.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;

namespace {

nlohmann::json ReadAsset(const std::string& file) {
  std::ifstream in(std::string(build_settings::kAssetsDir) + "/" + file);
  return nlohmann::json::parse(in);
}

class ShippedTuning : public ::testing::Test {
 protected:
  /// The one component of type T in the loaded game scene.
  template <class T>
  T& Only() {
    T* found = nullptr;
    int count = 0;
    for (engine::GameObject* go : game.scene->AllObjectsInHierarchyOrder())
      if (T* c = go->GetComponent<T>()) {
        found = c;
        ++count;
      }
    EXPECT_EQ(count, 1);
    if (!found) throw std::runtime_error("the game scene has no such component");
    return *found;
  }

  testsupport::TempDir dir;
  testsupport::GameScene game{dir.str(), true};  // with physics, as the game runs
};

TEST_F(ShippedTuning, TheGameScenesDrawingPathGraphAndRefill) {
  // A stroke gets a point for every unit the finger moves (squared spacing 1).
  EXPECT_EQ(Only<WallDrawingInputController>().minSqrDistance, 1.f);
  // The path graph covers the field in quarter units and keeps 0.2 clear of what kills.
  const engine::GridGraphSettings& graph = Only<engine::PathFinder>().settings();
  EXPECT_EQ(graph.center, engine::Vector2(0, 2));
  EXPECT_EQ(graph.size, engine::Vector2(20, 40));
  EXPECT_EQ(graph.nodeSize, 0.25f);
  EXPECT_EQ(graph.clearance, 0.2f);
  EXPECT_EQ(Only<HammerRefillController>().pauseRefill, 0.5f);
}

TEST_F(ShippedTuning, TheSettingsMaterialUpgradeTracksAndReward) {
  const Settings& s = game.Get<Settings>();
  EXPECT_EQ(s.hammerStartAmount, 60);
  EXPECT_EQ(s.reward.initial, 3);
  EXPECT_EQ(s.reward.coefficient, 1.15);
  struct Track {
    IdleLevelId id;
    double initial, coefficient;
    float initRefill, incRefill;
  };
  const Track tracks[] = {{IdleLevelId::Hammer, 10, 1.5, 3.5f, 0.5f},
                          {IdleLevelId::Life, 10, 1.6, 5, 1},
                          {IdleLevelId::Force, 15, 1.5, 6, 1.5f}};
  ASSERT_EQ(s.IdleLevelConfig.size(), std::size(tracks));
  for (std::size_t i = 0; i < std::size(tracks); ++i) {
    SCOPED_TRACE(i);
    const IdleLevelConfig& row = s.IdleLevelConfig[i];
    EXPECT_EQ(row.id, tracks[i].id);
    EXPECT_EQ(row.cost.initial, tracks[i].initial);
    EXPECT_EQ(row.cost.coefficient, tracks[i].coefficient);
    EXPECT_EQ(row.initRefill, tracks[i].initRefill);
    EXPECT_EQ(row.incRefill, tracks[i].incRefill);
  }
}

TEST_F(ShippedTuning, TheDrawingZonesInsectsAndWall) {
  // Zone type, push multiplier and material per unit of wall.
  const int zones[][3] = {{0, 1, 1}, {2, 2, 2}, {3, 3, 3}};
  const nlohmann::json profile = ReadAsset("settings/drawingZones.json");
  ASSERT_EQ(profile["configs"].size(), std::size(zones));
  for (std::size_t i = 0; i < std::size(zones); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(profile["configs"][i]["type"], zones[i][0]);
    EXPECT_EQ(profile["configs"][i]["multiplier"], zones[i][1]);
    EXPECT_EQ(profile["configs"][i]["cost"], zones[i][2]);
  }

  struct Insect {
    const char* file;
    double mass, drag, speed, acceleration, radius, collider;
  };
  const Insect insects[] = {{"insects/smallAnt.json", 1, 2, 1.6, 8, 0.3, 0.3},
                            {"insects/mediumAnt.json", 3, 2, 1.2, 8, 0.45, 0.45},
                            {"insects/bigAnt.json", 5, 2, 0.9, 8, 0.65, 0.65}};
  for (const Insect& expected : insects) {
    SCOPED_TRACE(expected.file);
    const nlohmann::json file = ReadAsset(expected.file);
    nlohmann::json by;
    for (const auto& c : file["root"]["components"]) by[c["type"].get<std::string>()] = c;
    EXPECT_EQ(by["Rigidbody2D"]["mass"], expected.mass);
    EXPECT_EQ(by["Rigidbody2D"]["drag"], expected.drag);
    EXPECT_EQ(by["PathAgent"]["maxSpeed"], expected.speed);
    EXPECT_EQ(by["InsectManager"]["speed"], expected.speed);
    EXPECT_EQ(by["PathAgent"]["acceleration"], expected.acceleration);
    EXPECT_EQ(by["PathAgent"]["radius"], expected.radius);
    EXPECT_EQ(by["CircleCollider2D"]["radius"], expected.collider);
  }

  const nlohmann::json wallFile = ReadAsset("templates/wall.json");
  nlohmann::json wall;
  for (const auto& c : wallFile["root"]["components"]) wall[c["type"].get<std::string>()] = c;
  EXPECT_EQ(wall["Rigidbody2D"]["drag"], 1);
  EXPECT_EQ(wall["Wall"]["pushSpeed"], 3);
  EXPECT_EQ(wall["Wall"]["pushAcceleration"], 2);
}

}  // namespace
