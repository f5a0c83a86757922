#include <gmock/gmock.h>

#include "engine/assets/AssetLoadException.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/Physics.h"
#include "engine/queries/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

const char* kScene = R"({"objects": [
  {"name": "Wall", "components": [
    {"type": "Rigidbody2D", "bodyType": 1, "mass": 3, "drag": 0.5, "angularDrag": 0, "freezeRotation": true},
    {"type": "EdgeCollider2D", "isTrigger": true, "offset": [1, 2], "points": [[0, 0], [4, 0], [4, 4]]}]},
  {"name": "Bug", "components": [
    {"type": "CircleCollider2D", "radius": 0.3},
    {"type": "BoxCollider2D", "size": [2, 3]},
    {"type": "SphereCollider", "center": [0, 0, -1], "radius": 0.7, "isTrigger": true},
    {"type": "BoxCollider", "size": [1, 2, 3]}]}
]})";

class PhysicsTypesTest : public ::testing::Test {
 protected:
  PhysicsTypesTest() {
    dir.Write("project.json",
              R"({"scenes": ["scenes/main.json", "scenes/bad.json"], "layers": {"Default": 0}})");
    dir.Write("scenes/main.json", kScene);
    Runtime::Options o;
    o.assetsRoot = dir.str();
    rt = std::make_unique<Runtime>(std::move(o));
    RegisterPhysicsTypes(rt->types());
    world2d = std::make_unique<Physics2D>(*rt);
    world3d = std::make_unique<Physics>(*rt);
  }
  testsupport::TempDir dir;
  std::unique_ptr<Runtime> rt;
  std::unique_ptr<Physics2D> world2d;
  std::unique_ptr<Physics> world3d;
};

TEST_F(PhysicsTypesTest, SceneFilesSetEveryEditorField) {
  Scene& s = rt->LoadSceneNow(0);
  GameObject& wall = *s.Find("Wall");
  auto& rb = *wall.GetComponent<Rigidbody2D>();
  EXPECT_EQ(rb.bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb.mass(), 3);
  EXPECT_FLOAT_EQ(rb.drag(), 0.5f);
  EXPECT_FLOAT_EQ(rb.angularDrag(), 0);
  EXPECT_TRUE(rb.freezeRotation());
  auto& edge = *wall.GetComponent<EdgeCollider2D>();
  EXPECT_TRUE(edge.isTrigger());
  EXPECT_EQ(edge.offset(), Vector2(1, 2));
  EXPECT_EQ(edge.pointCount(), 3);
  EXPECT_EQ(edge.attachedRigidbody(), &rb);

  GameObject& bug = *s.Find("Bug");
  EXPECT_FLOAT_EQ(bug.GetComponent<CircleCollider2D>()->radius(), 0.3f);
  EXPECT_EQ(bug.GetComponent<BoxCollider2D>()->size(), Vector2(2, 3));
  auto& sphere = *bug.GetComponent<SphereCollider>();
  EXPECT_EQ(sphere.center, Vector3(0, 0, -1));
  EXPECT_FLOAT_EQ(sphere.radius, 0.7f);
  EXPECT_TRUE(sphere.isTrigger);
  EXPECT_EQ(bug.GetComponent<BoxCollider>()->size, Vector3(1, 2, 3));
  EXPECT_EQ(world2d->bodyCount(), 3);  // the wall's body and one static body per bug collider
}

TEST_F(PhysicsTypesTest, ShapesThatCannotBeSimulatedFailTheLoadWithFileAndPointer) {
  struct Case {
    const char* component;
    const char* reason;
  };
  const Case cases[] = {
      {R"({"type": "EdgeCollider2D", "points": [[1, 1], [1, 1]]})",
       "EdgeCollider2D needs at least two distinct points"},
      {R"({"type": "CircleCollider2D", "radius": 0})", "CircleCollider2D radius must be above 0"},
      {R"({"type": "BoxCollider2D", "size": [1, -1]})", "BoxCollider2D size must be above 0"},
      {R"({"type": "Rigidbody2D", "bodyType": 7})", "Rigidbody2D bodyType must be"},
      {R"({"type": "Rigidbody2D", "mass": -2})", "Rigidbody2D mass cannot be negative"},
  };
  for (const Case& c : cases) {
    dir.Write("scenes/bad.json",
              std::string(R"({"objects": [{"name": "X", "components": [)") + c.component + "]}]}");
    try {
      rt->LoadSceneNow(1);
      ADD_FAILURE() << c.component << " loaded";
    } catch (const AssetLoadException& e) {
      EXPECT_EQ(e.file(), "scenes/bad.json");
      EXPECT_EQ(e.pointer(), "/objects/0/components/0");
      EXPECT_THAT(e.reason(), ::testing::StartsWith(c.reason));
    }
  }
  EXPECT_EQ(world2d->bodyCount(), 0);
}

}  // namespace
