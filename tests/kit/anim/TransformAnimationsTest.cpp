#include <gmock/gmock.h>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenPlayer.h"
#include "kit/anim/TransformAnimations.h"
#include "support/EngineFixture.h"

using namespace Quenvar::SDK;
using engine::Vector3;

namespace {

class AnimTest : public testsupport::EngineFixture {
 protected:
  engine::GameObject& Object() { return scene().CreateObject("animated"); }
  static void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
  }
};

}  // namespace

TEST(EulerAngles, RoundTripsThroughEuler) {
  const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {350, 5, 270}, {45, 300, 0}, {0, 180, 90}};
  for (Vector3 e : cases) {
    engine::Quaternion q = engine::math::Euler(e);
    engine::Quaternion back = engine::math::Euler(engine::math::EulerAngles(q));
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1, 1e-4) << e.x << " " << e.y << " " << e.z;
  }
  EXPECT_NEAR(engine::math::EulerAngles(engine::math::Euler({0, 0, -90})).z, 270, 1e-3);
}

TEST_F(AnimTest, LerpClosesAShareOfTheDistanceAndNeverOvershoots) {
  auto& lerp = Object().AddComponent<LerpAnimation>();
  lerp.TargetPosition = {6, 0, 0};
  lerp.TargetScale = {1, 1, 1};
  lerp.SpeedMovement = 10;
  Frames(1);  // 1/60 s: a sixth of the way
  ExpectNear(lerp.CurrentPosition(), {1, 0, 0});
  ExpectNear(lerp.CurrentScale(), {1, 1, 1});  // speed 0 keeps the scale
  lerp.SpeedMovement = 1000;
  Frames(1);
  ExpectNear(lerp.CurrentPosition(), {6, 0, 0});
}

TEST_F(AnimTest, PathRunsOnceAndStaysAtItsLastIntermediatePoint) {
  auto& path = Object().AddComponent<PathAnimation>();
  path.Path({{0, 0, 5}, {2, 0, 5}, {2, 4, 5}});
  path.Duration(1);
  int done = 0;
  path.Run([&] { ++done; });
  Frames(30);
  ExpectNear(path.transform().position(), {2, 0, 0});  // halfway through the points
  Frames(28);
  EXPECT_EQ(done, 0);
  Vector3 last{};
  for (int i = 0; i < 3 && !done; ++i) {  // the frame at or after 1 s (sums of 1/60 may fall short)
    last = path.transform().position();
    Frames(1);
  }
  EXPECT_EQ(done, 1);
  ExpectNear(path.transform().position(), last);
  EXPECT_FALSE(path.isRunning());
}

TEST_F(AnimTest, PathKeepsACurveWrittenBeforeItsFirstActivation) {
  auto& go = Object();
  go.SetActive(false);
  auto& path = go.AddComponent<PathAnimation>();
  path.Tween(UITweenScaleFunction::QuadraticEaseIn);
  path.Path({{0, 0, 0}, {4, 0, 0}});
  go.SetActive(true);  // Awake
  EXPECT_EQ(path.Tween(), UITweenScaleFunction::QuadraticEaseIn);
  path.Run(nullptr);
  Frames(30);
  EXPECT_NEAR(path.Percent(), 0.25f, 1e-3f);  // eased, not linear
  ExpectNear(go.transform().position(), {1, 0, 0}, 1e-2f);
}

TEST_F(AnimTest, LerpAccessorsWorkOnAnObjectNeverActive) {
  auto& go = Object();
  go.SetActive(false);
  auto& lerp = go.AddComponent<LerpAnimation>();
  lerp.CurrentPosition({1, 2, 3});
  lerp.CurrentScale({2, 2, 2});
  lerp.CurrentRotation(engine::math::Euler({0, 0, 90}));
  ExpectNear(lerp.CurrentPosition(), {1, 2, 3});
  ExpectNear(go.transform().position(), {1, 2, 3});
  ExpectNear(lerp.CurrentScale(), {2, 2, 2});
  EXPECT_NEAR(std::abs(glm::dot(lerp.CurrentRotation(), engine::math::Euler({0, 0, 90}))), 1, 1e-5);
  EXPECT_NEAR(engine::math::EulerAngles(go.transform().localRotation()).z, 90, 1e-3);
}

TEST_F(AnimTest, RotationSpinsFromTheWorldAngles) {
  auto& go = Object();
  go.transform().setRotation(engine::math::Euler({0, 0, 30}));
  auto& spin = go.AddComponent<RotationAnimation>();
  spin.eulerRotation = {0, 0, 90};
  spin.speed = 2;
  Frames(1);  // Start: not playing yet
  spin.SetIsPlay(true);
  Frames(30);
  EXPECT_NEAR(engine::math::EulerAngles(go.transform().localRotation()).z, 120, 0.01);  // 30 + 180 × 0.5
  spin.SetIsPlay(true);  // already playing: no restart from the current angle
  Frames(30);
  EXPECT_NEAR(engine::math::EulerAngles(go.transform().localRotation()).z, 210, 0.01);
}

TEST_F(AnimTest, ScaleRestartsEachTimeItIsEnabled) {
  auto& go = Object();
  auto& scale = go.AddComponent<ScaleAnimation>();
  scale.start = {0, 0, 0};
  scale.end = {2, 2, 2};
  scale.duration = 1;
  go.SetActive(false);
  go.SetActive(true);
  Frames(30);
  EXPECT_NEAR(go.transform().localScale().x, 1, 0.02);
  Frames(60);
  ExpectNear(go.transform().localScale(), {2, 2, 2});
  go.SetActive(false);
  go.SetActive(true);
  ExpectNear(go.transform().localScale(), {0, 0, 0});
}

TEST_F(AnimTest, APlayerRestartedWithinItsDelayStartsOnceAfterTheLastCall) {
  auto& go = Object();
  go.SetActive(false);
  auto& player = go.AddComponent<engine::TweenPlayer>();
  player.duration = 1;
  player.tracks = {{engine::TweenPlayer::Property::LocalPosition, {0, 0, 0}, {10, 0, 0}}};
  auto& controller = go.AddComponent<TweenPlayerController>();
  controller.mode = TweenPlayerController::Mode::Manual;
  controller.delaySec = 0.5f;
  go.SetActive(true);
  controller.ManualActive();
  Frames(15);
  controller.ManualActive();  // ends the first delay
  Frames(20);                 // 35 frames in: the first delay would have fired
  EXPECT_FALSE(player.enabled());
  Frames(11);
  EXPECT_TRUE(player.enabled());
  Frames(30);
  EXPECT_NEAR(go.transform().localPosition().x, 5, 0.5);
  controller.ManualDisable();
  EXPECT_FALSE(player.enabled());
  EXPECT_EQ(player.normalizedTime, 0);
}
