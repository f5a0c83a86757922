#include <gmock/gmock.h>

#include "engine/assets/AssetLoadException.h"
#include "engine/nav/NavFixture.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "engine/scene/Scene.h"

using namespace engine;
using namespace navtest;

namespace {

class NavTypesTest : public NavTest {
 protected:
  NavTypesTest() {
    RegisterPhysicsTypes(runtime().types());
    RegisterNavTypes(runtime().types());
  }
  void WriteScene(const std::string& components) {
    files().Write("scenes/nav.json", R"({"objects": [
      {"name": "Rock", "layer": "Obstacle", "position": [2, 1, 0],
       "components": [{"type": "BoxCollider2D", "size": [1, 1]}]},
      {"name": "Graph", "components": [)" +
                                         components + R"(]},
      {"name": "Ant", "layer": "Insect", "components": [
        {"type": "Rigidbody2D"}, {"type": "PathAgent", "maxSpeed": 2.5, "radius": 0.3}]}
    ]})");
  }
};

TEST_F(NavTypesTest, SceneFilesSetTheGraphAndAgentFieldsAndTheGraphIsScannedAtLoad) {
  WriteScene(R"({"type": "PathFinder", "center": [1, 2], "size": [12, 8], "nodeSize": 0.5, "clearance": 0.25,
                 "obstacleLayers": ["Obstacle", "Zone"]})");
  Scene& s = runtime().LoadSceneNow(0);

  PathFinder& finder = *s.Find("Graph")->GetComponent<PathFinder>();
  EXPECT_EQ(PathFinder::Active(), &finder);
  EXPECT_EQ(finder.settings().center, Vector2(1, 2));
  EXPECT_EQ(finder.settings().size, Vector2(12, 8));
  EXPECT_EQ(finder.settings().nodeSize, 0.5f);
  EXPECT_EQ(finder.settings().clearance, 0.25f);
  EXPECT_EQ(finder.obstacleLayerMask(), Mask("Obstacle") | Mask("Zone"));
  ASSERT_NE(finder.graph(), nullptr);
  EXPECT_TRUE(finder.graph()->IsBlocked(finder.graph()->NodeAt({2, 1})));
  EXPECT_FALSE(finder.graph()->IsBlocked(finder.graph()->NodeAt({-2, 1})));

  PathAgent& agent = *s.Find("Ant")->GetComponent<PathAgent>();
  EXPECT_EQ(agent.maxSpeed(), 2.5f);
  EXPECT_EQ(agent.radius(), 0.3f);
  EXPECT_EQ(navigation->agentCount(), 1);
}

TEST_F(NavTypesTest, BadGraphOrAgentFieldsFailTheLoadWithFileAndPointer) {
  struct Case {
    const char* component;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"type": "PathFinder", "nodeSize": 0})", "a grid graph needs"},
      {R"({"type": "PathFinder", "size": [4, -1]})", "a grid graph needs"},
      {R"({"type": "PathFinder", "clearance": -0.1})", "a grid graph's clearance must be 0 or more"},
      {R"({"type": "PathFinder", "size": [1000, 1000], "nodeSize": 0.1})",
       "a grid graph of 10000 x 10000 nodes"},
      {R"({"type": "PathFinder", "obstacleLayers": ["Lava"]})", "unknown layer \"Lava\""},
      {R"({"type": "PathAgent", "maxSpeed": -1})", "PathAgent maxSpeed must be 0 or more"},
      {R"({"type": "PathAgent", "radius": -0.5})", "PathAgent radius must be 0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.component);
    WriteScene(c.component);
    try {
      runtime().LoadSceneNow(0);
      ADD_FAILURE() << "loaded";
    } catch (const AssetLoadException& e) {
      EXPECT_EQ(e.file(), "scenes/nav.json");
      EXPECT_EQ(e.pointer(), "/objects/1/components/0");
      EXPECT_THAT(e.reason(), ::testing::StartsWith(c.reason));
    }
  }
  EXPECT_EQ(PathFinder::Active(), nullptr);
}

}  // namespace
