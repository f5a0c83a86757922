/*
 * Checks a camera rig that travels from a start entry to an end entry as insect deaths are
 * counted. A death message raises the step, the step fraction sets a target position and a target
 * follow offset, and the frames that follow ease the rig toward both on game time. Tests therefore
 * read the targets straight after the kills, but the transforms only after running frames. The
 * last test covers the shadow distance, which is recomputed from the camera's height.
 */
#include <vector>

#include "core/common/QvTime.h"
#include "core/signal/Signal.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/vcam/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "game/hud/CameraZoomOut.h"
#include "game/hud/MaxShadowDistanceController.h"
#include "support/EngineFixture.h"

using namespace Quenvar::Game;
using engine::Vector3;

namespace {

class CameraZoomTest : public testsupport::EngineFixture {
 protected:
  CameraZoomTest() {
    Quenvar::Sdk::QvTime::scale = 1;
    scene().container().BindInstance<Quenvar::SDK::ISignal>(bus);
    bus.GetObservable<CameraZoomStepMessage>().Subscribe(
        [this](CameraZoomStepMessage m) { steps.push_back(m.Step); });
    steps.clear();
    rig = &scene().CreateObject("rig");
    auto& cam = scene().CreateObject("cam");
    vcam = &cam.AddComponent<engine::VirtualCamera>();
    body = vcam;
    vcam->follow = &rig->transform();
    // A length of 5 gives an exact unit direction. The zoom keeps this direction and replaces the
    // length, so a zoom of 10 makes the offset (0, -6, -8).
    body->followOffset = {0, -3, -4};  // direction (0, -0.6, -0.8)
  }
  ~CameraZoomTest() override { Quenvar::Sdk::QvTime::scale = 1; }

  CameraZoomOut& Make(engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1)) {
    auto& zoom = scene().CreateObject("zoom").AddComponent<CameraZoomOut>();
    zoom.vCam = vcam;
    zoom.vCamTr = &rig->transform();
    zoom.start = {{0, 0, 0}, 10, 0};
    zoom.end = {{10, 20, 0}, 20, 10};
    zoom.curve = curve;
    // Injection comes after the fields are filled in, because it already reads them: the offset
    // has the start zoom's length before any frame has run.
    scene().container().Inject(zoom);
    return zoom;
  }
  void Kill(int n = 1) {
    for (int i = 0; i < n; ++i) bus.GetDispatcher<InsectDestroyMessage>().Value({{1, 1, 0}, true});
  }

  Quenvar::SDK::Signal bus;
  std::vector<int> steps;
  engine::GameObject* rig = nullptr;
  engine::VirtualCamera* vcam = nullptr;
  engine::VirtualCamera* body = nullptr;  // the follow offset lives on the rig itself
};

void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-4f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

}  // namespace

TEST_F(CameraZoomTest, EachDeathStepsTheTargetsTowardTheEndPlacement) {
  auto& zoom = Make();
  // Step 0 at construction, then the channel's empty value counted as a step.
  EXPECT_EQ(steps, (std::vector<int>{0, 1}));
  EXPECT_EQ(rig->transform().position(), Vector3(0, 0, 0));
  ExpectNear(body->followOffset, {0, -6, -8});
  struct Case {
    int kills;       // in all, since construction
    float length;    // of the target offset
    Vector3 target;  // of the rig
  };
  int done = 0;
  for (auto c : {Case{0, 10, {0, 0, 0}}, Case{5, 15, {5, 10, 0}}, Case{10, 20, {10, 20, 0}},
                 Case{14, 20, {10, 20, 0}}}) {
    // The table holds running totals, so only the difference is sent. Five kills of the end
    // entry's 10 give t = 0.5: length 10 + 0.5 * 10 = 15 and position (5, 10, 0). At 14 kills t
    // would be 1.4, but the targets stop at the end entry.
    Kill(c.kills - done);
    done = c.kills;
    EXPECT_NEAR(glm::length(zoom.targetZoom()), c.length, 1e-4f) << c.kills << " kills";
    ExpectNear(zoom.targetZoom(), Vector3(0, -0.6f, -0.8f) * c.length);
    ExpectNear(zoom.targetPosition(), c.target);
  }
  // The step is not clamped like the targets, and it is one ahead of the 14 kills because the
  // empty value was counted too.
  EXPECT_EQ(zoom.step(), 15);
  EXPECT_EQ(steps.back(), 15);
}

TEST_F(CameraZoomTest, TheCurveShapesThePositionWhileTheZoomFollowsTheStepFraction) {
  // The curve stays at 0 until t = 0.5, so at 0.4 the position has not left the start, while the
  // zoom ignores the curve and reaches 10 + 0.4 * 10 = 14.
  auto& zoom = Make(engine::AnimationCurve({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {1, 1, 2, 2}}));
  Kill(4);  // t = 0.4
  ExpectNear(zoom.targetPosition(), {0, 0, 0});
  EXPECT_NEAR(glm::length(zoom.targetZoom()), 14, 1e-4f);
}

TEST_F(CameraZoomTest, TheRigEasesOnGameTimeAndStandsStillWhileItIsFrozen) {
  auto& zoom = Make();
  Kill(10);
  ASSERT_EQ(zoom.targetPosition(), Vector3(10, 20, 0));
  Frames(1);  // a = 1/60 of the remaining way
  ExpectNear(rig->transform().position(), Vector3(10, 20, 0) / 60.f);
  ExpectNear(body->followOffset, Vector3(0, -6, -8) + (Vector3(0, -12, -16) - Vector3(0, -6, -8)) / 60.f);
  // The virtual camera stands at the rig plus the offset of this frame.
  ExpectNear(vcam->transform().position(), rig->transform().position() + body->followOffset);

  Quenvar::Sdk::QvTime::scale = 0;
  Vector3 frozen = rig->transform().position();
  Frames(30);
  EXPECT_EQ(rig->transform().position(), frozen);
  Quenvar::Sdk::QvTime::scale = 1;
  // Each frame leaves 59/60 of the gap, so the rig never lands exactly on its target. After 600
  // frames about 0.00004 of the gap is left, less than 0.001 of the 20 units in y and well within
  // the tolerance of 0.01.
  Frames(600);
  ExpectNear(rig->transform().position(), {10, 20, 0}, 1e-2f);
  ExpectNear(body->followOffset, {0, -12, -16}, 1e-2f);
}

TEST_F(CameraZoomTest, AZeroOffsetStaysZeroAndAStepCountBelowOneStaysFinite) {
  // A zero vector has no direction, and normalising it by its length would give NaN. The exact
  // comparisons below would fail on NaN, as it equals nothing.
  body->followOffset = {0, 0, 0};
  auto& zoom = scene().CreateObject("zoom").AddComponent<CameraZoomOut>();
  zoom.vCam = vcam;
  zoom.vCamTr = &rig->transform();
  zoom.start = {{0, 0, 0}, 10, 0};
  // The last number is the step count to divide by; with 0 the fraction must still come out
  // finite, and here it puts the target at the end entry.
  zoom.end = {{4, 0, 0}, 20, 0};
  scene().container().Inject(zoom);
  Kill(2);
  EXPECT_EQ(zoom.targetZoom(), Vector3(0, 0, 0));
  EXPECT_EQ(zoom.targetPosition(), Vector3(4, 0, 0));  // reached at once
  Frames(2);
  EXPECT_EQ(body->followOffset, Vector3(0, 0, 0));
}

TEST_F(CameraZoomTest, EditorAidsPlaceTheRigAtTheChosenEntryAndSaveItsPosition) {
  auto& zoom = Make();
  // Selects the end entry for both calls. Place moves the rig at once, with no frame and no
  // easing, while SavePosition writes back the position alone, so the entry's zoom of 20 and the
  // whole start entry stay as they were.
  zoom.editStart = false;
  zoom.Place();
  EXPECT_EQ(rig->transform().position(), Vector3(10, 20, 0));
  ExpectNear(body->followOffset, {0, -12, -16});
  rig->transform().setPosition({3, 4, 5});
  zoom.SavePosition();
  EXPECT_EQ(zoom.end.worldPosition, Vector3(3, 4, 5));
  EXPECT_FLOAT_EQ(zoom.end.zoom, 20);
  EXPECT_EQ(zoom.start.worldPosition, Vector3(0, 0, 0));
}

TEST_F(CameraZoomTest, ACameraWithoutAFollowBodyFailsTheInjection) {
  // The body and vcam are the same object, so the zoom below is handed a camera that has already
  // been destroyed.
  engine::Destroy(*body);
  auto& zoom = scene().CreateObject("zoom").AddComponent<CameraZoomOut>();
  zoom.vCam = vcam;
  zoom.vCamTr = &rig->transform();
  EXPECT_THROW(scene().container().Inject(zoom), engine::NullReferenceException);
}

TEST_F(CameraZoomTest, TheShadowDistanceIsTheCamerasHeightPlusTheOffset) {
  auto settings = std::make_shared<engine::RenderPipelineSettings>();
  auto& shadow = scene().CreateObject("shadow").AddComponent<MaxShadowDistanceController>();
  shadow.cam = &vcam->transform();
  shadow.offset = 5;
  shadow.assets = engine::AssetRef<engine::RenderPipelineSettings>(settings);
  // With nothing to follow, the camera stays where the test puts it instead of being moved back to
  // the rig in the next frame.
  vcam->follow = nullptr;
  vcam->transform().setPosition({1, 30, -7});
  Frames(1);
  EXPECT_FLOAT_EQ(settings->shadowDistance, 35);
  vcam->transform().setPosition({1, -2, -7});
  Frames(1);
  // A height of -2 plus the offset of 5 gives 3: the height is used with its sign, and it is read
  // again on a later frame.
  EXPECT_FLOAT_EQ(settings->shadowDistance, 3);
}
