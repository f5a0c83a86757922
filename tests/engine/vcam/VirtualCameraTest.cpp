/*
 * Steps real engine frames and reads back positions and the field of view to check a following
 * camera rig, impulse shakes and a zoom that fits a width. The tests build objects through the
 * fixture's scene, set public fields, then run frames so that the components act on them. The wave
 * test differs: it asks the impulse source for its displacement at chosen times and runs no frame.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/vcam/FollowZoom.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/VirtualCamera.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;

// Compares by distance, so the tolerance bounds the error of the whole vector, not of each axis.
void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::distance(expected, actual), 0.f, tolerance)
      << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << "), got (" << actual.x
      << ", " << actual.y << ", " << actual.z << ")";
}

class VirtualCameraTest : public testsupport::EngineFixture {
 protected:
  engine::GameObject& Object(const char* name, Vector3 position) {
    auto& go = scene().CreateObject(name);
    go.transform().setPosition(position);
    return go;
  }
};

TEST_F(VirtualCameraTest, RigFollowsItsTargetAtTheOffset) {
  auto& target = Object("target", {1, 2, 0});
  auto& rig = Object("rig", {7, 7, 7}).AddComponent<engine::VirtualCamera>();
  Frames(1);
  ExpectNear({7, 7, 7}, rig.transform().position());  // no target: stands still

  rig.follow = &target.transform();
  rig.followOffset = {0, -3, -10};
  Frames(1);
  ExpectNear({1, -1, -10}, rig.transform().position());
  target.transform().setPosition({4, 4, 0});
  Frames(1);
  ExpectNear({4, 1, -10}, rig.transform().position());
}

TEST_F(VirtualCameraTest, ImpulseFollowsItsWaveAndEnvelope) {
  auto& source = Object("shaker", {0, 0, 0}).AddComponent<engine::ImpulseSource>();
  source.velocity = {0, -2, 0};
  source.duration = 0.5f;
  source.frequency = 1.f;
  double t0 = engine::Time::time();
  // No frame runs between reading t0 and this call, so offsets from t0 count from the start of the
  // impulse.
  source.GenerateImpulse(3.f);

  // t is in seconds after t0. At 0.25 the sine is 1 and the envelope 0.5, so y is -3; at 0.125 it
  // is -6 × 0.707 × 0.75, about -3.18. The times -1, 0.5 and 2 lie before the impulse, at its end
  // and past it, and must give zero.
  struct Case {
    double t;
    float y;
  };
  // y = -2 × 3 × sin(2π t) × (1 − t / 0.5)
  for (Case c :
       {Case{0, 0}, Case{0.25, -6.f * 0.5f}, Case{0.125, -6.f * std::sin(engine::math::kPi / 4) * 0.75f},
        Case{0.5, 0}, Case{2, 0}, Case{-1, 0}}) {
    SCOPED_TRACE(c.t);
    ExpectNear({0, c.y, 0}, source.DisplacementAt(t0 + c.t));
  }
  // One source is shaking, so the total equals its own displacement; disabling it must take its
  // running impulse out of the sum.
  ExpectNear({0, -3, 0}, engine::ImpulseSource::TotalDisplacement(t0 + 0.25));
  source.setEnabled(false);
  ExpectNear({0, 0, 0}, engine::ImpulseSource::TotalDisplacement(t0 + 0.25));
}

TEST_F(VirtualCameraTest, ShakeMovesTheRigAndLeavesItWhereItWas) {
  auto& rigGo = Object("rig", {1, 2, 3});
  rigGo.AddComponent<engine::VirtualCamera>();
  auto& source = Object("shaker", {0, 0, 0}).AddComponent<engine::ImpulseSource>();
  source.velocity = {1, 0, 0};
  source.duration = 0.3f;
  source.frequency = 2.f;
  Frames(1);
  source.GenerateImpulse(1.f);
  // Keeps the peak over the run, since the wave can cross zero on a given frame. The loop has to
  // outlast the 0.3 s shake, because the last check reads the resting position.
  float farthest = 0;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    farthest = std::max(farthest, glm::distance(rigGo.transform().position(), Vector3(1, 2, 3)));
  }
  EXPECT_GT(farthest, 0.3f);
  ExpectNear({1, 2, 3}, rigGo.transform().position());  // no drift once the shake is over
}

TEST_F(VirtualCameraTest, FollowZoomFitsTheWidthAcrossTheScreen) {
  auto& target = Object("target", {0, 0, 0});
  auto& camGo = Object("cam", {0, 0, -10});
  auto& cam = camGo.AddComponent<engine::Camera>();
  auto& rig = camGo.AddComponent<engine::VirtualCamera>();
  rig.follow = &target.transform();
  rig.followOffset = {0, 0, -10};
  auto& zoom = camGo.AddComponent<engine::FollowZoom>();
  zoom.width = 4;
  Frames(1);
  // Half of the width 4 on either side of the target, x = 2 and x = -2, must land on the right and
  // left screen edges within half a pixel.
  EXPECT_NEAR(cam.WorldToScreenPoint({2, 0, 0}).x, static_cast<float>(engine::Screen::width()), 0.5f);
  EXPECT_NEAR(cam.WorldToScreenPoint({-2, 0, 0}).x, 0.f, 0.5f);

  // From 10 units away a width of 1000 needs a horizontal angle of 2 × atan(50), about 178
  // degrees.
  zoom.width = 1000;  // wider than maxFOV allows
  Frames(1);
  EXPECT_FLOAT_EQ(cam.fieldOfView, zoom.maxFOV);
  zoom.width = 0;  // off: the view stays as it is
  // Set by hand after the clamped frame: if the zoom still wrote a view at width 0, it would
  // replace this 45.
  cam.fieldOfView = 45;
  Frames(1);
  EXPECT_FLOAT_EQ(cam.fieldOfView, 45);
}

}  // namespace
