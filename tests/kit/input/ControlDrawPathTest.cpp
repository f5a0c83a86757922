/*
 * Drives a path-drawing control with simulated mouse input over a small physics scene and counts
 * what it publishes. Query classifies single screen points, while presses and moves feed the
 * stroke itself. Each input helper pushes one event and runs a frame so that the control sees it.
 */
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/Physics.h"
#include "engine/queries/SphereCollider.h"
#include "engine/render/Camera.h"
#include "kit/input/ControlDrawPath.h"
#include "support/EngineFixture.h"

using Quenvar::Game::ControlDrawPath;

namespace {
// Bits 9 and 10 must match the layers given to the ground and the rock below.
constexpr std::uint32_t kGround = 1u << 9, kObstacle = 1u << 10;

class ControlDrawPathTest : public testsupport::EngineFixture {
 protected:
  // The ground spans -2 to 2 on both axes, so (5, 5) misses it. The rock covers x from 1.2 to 1.8
  // and stands within the ground, so a point there meets both masks.
  ControlDrawPathTest() : physics(runtime()) {
    auto& camGo = scene().CreateObject("cam");
    camGo.transform().setPosition({0, 0, -10});
    cam = &camGo.AddComponent<engine::Camera>();
    auto& ground = scene().CreateObject("ground");
    ground.setLayer(9);
    ground.AddComponent<engine::BoxCollider>().size = {4, 4, 0.2f};
    auto& rock = scene().CreateObject("rock");
    rock.setLayer(10);
    rock.transform().setPosition({1.5f, 0, 0});
    rock.AddComponent<engine::SphereCollider>().radius = 0.3f;
  }
  engine::Vector2 Screen(float x, float y) {
    engine::Vector3 s = cam->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
  }
  void Mouse(bool down, engine::Vector2 p) {
    runtime().input().PushMouseButton(down, p.x, p.y);
    Frames(1);
  }
  void Move(engine::Vector2 p) {
    runtime().input().PushMouseMove(p.x, p.y);
    Frames(1);
  }
  engine::Physics physics;
  engine::Camera* cam = nullptr;
};
}  // namespace

TEST_F(ControlDrawPathTest, StrokeOnTheGroundEndsAtAnObstacle) {
  ControlDrawPath control(kGround, kObstacle, 0.01f, cam);
  int published = 0;
  control.Observable().Subscribe([&](Quenvar::Game::IPath*) { ++published; });
  // Drops anything delivered on subscribing, so only the stroke is counted.
  published = 0;
  EXPECT_EQ(control.Query(Screen(5, 5)).Hit, ControlDrawPath::Hit::None);
  EXPECT_EQ(control.Query(Screen(0.5f, 0)).Hit, ControlDrawPath::Hit::Ok);
  EXPECT_EQ(control.Query(Screen(1.5f, 0)).Hit, ControlDrawPath::Hit::Overlap);

  Mouse(true, Screen(5, 5));  // misses the ground: the next hit starts the path
  EXPECT_TRUE(control.IsTouchReset());
  Move(Screen(0, 0));
  Move(Screen(0.5f, 0));
  EXPECT_FALSE(control.IsTouchReset());
  int beforeRock = published;
  Move(Screen(1.5f, 0));  // runs into the rock
  EXPECT_EQ(published, beforeRock + 1);
  Mouse(false, Screen(1.5f, 0));
  EXPECT_EQ(published, beforeRock + 1);  // released after an overlap: nothing more

  // After unlinking, even a press on clear ground must publish nothing.
  control.Unlink();
  Mouse(true, Screen(0, 0));
  EXPECT_EQ(published, beforeRock + 1);
}
