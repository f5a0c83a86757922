#include <gmock/gmock.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "kit/input/InputSimple.h"
#include "services/capture/AdFinger.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace Quenvar::Sdk::AdTools::Finger;
using Quenvar::SDK::QvTouchPhase;
using Quenvar::SDK::QvTouchState;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// Finger data a test sets as it goes.
class ScriptedEvent : public IAdFingerEvent {
 public:
  explicit ScriptedEvent(AdFingerEventData& data) : data_(data) {}
  void Update() override {}
  AdFingerEventData GetEvent() override { return data_; }

 private:
  AdFingerEventData& data_;
};

MATCHER_P2(Near3, expected, tolerance, "") { return glm::length(arg - expected) <= tolerance; }

/// A camera 10 units in front of the ground, the touch stream, and the
/// finger's data.
class FingerFixture : public testsupport::EngineFixture {
 protected:
  FingerFixture() : physics(runtime()), input(runtime().input()), samples(input.Observable()) {
    auto& camGo = scene().CreateObject("cam");
    camGo.setTag("MainCamera");
    camGo.transform().setPosition({0, 0, -10});
    camera = &camGo.AddComponent<engine::Camera>();
  }

  engine::Physics physics;
  Quenvar::SDK::InputSimple input;
  testsupport::Recorder<QvTouchState> samples;
  engine::Camera* camera = nullptr;
  AdFingerEventData data;
};

class AdFingerTest : public FingerFixture {
 protected:
  /// The overlay finger: its image at (0, 0, 0) released and (0, -20, 0) pressed.
  AdFinger& Finger(AdFinger::UIProjectionMode mode, float syncSpeed = 5) {
    auto& root = scene().CreateObject("finger overlay");
    auto& image = scene().CreateObject("finger", &root.transform());
    auto& shadow = scene().CreateObject("shadow", &root.transform());
    shadow.transform().setLocalPosition({0, -20, 0});
    auto& f = root.AddComponent<AdFinger>();
    f.finger = &image.AddComponent<engine::ui::Image>();
    f.shadow = &shadow.AddComponent<engine::ui::Image>();
    f.animationDuration = 0.2f;
    f.syncSpeed = syncSpeed;
    f.projectionMode = mode;
    f.Construct(*camera, input);
    f.SetEvent(std::make_unique<ScriptedEvent>(data));
    fingerImage = &image.transform();
    return f;
  }
  engine::Transform* fingerImage = nullptr;
};

TEST_F(AdFingerTest, GlidesTowardTheScreenPointBySyncSpeedPerSecond) {
  AdFinger& f = Finger(AdFinger::UIProjectionMode::Overlay);
  data.Position = {120, 300, 7};
  Frames(1);
  EXPECT_THAT(f.transform().position(), Near3(engine::Vector3(120, 300, 0) * (5.f / 60.f), 1e-3f));
  Frames(240);
  EXPECT_THAT(f.transform().position(), Near3(engine::Vector3(120, 300, 0), 1e-2f));
}

TEST_F(AdFingerTest, CameraModePlacesItJustBeyondTheNearPlane) {
  AdFinger& f = Finger(AdFinger::UIProjectionMode::Camera, 600);  // factor 1: at the target each frame
  data.Position = {100, 700, 0};
  Frames(1);
  engine::Vector3 expected = camera->ScreenToWorldPoint({100, 700, camera->nearClipPlane + 1});
  EXPECT_THAT(f.transform().position(), Near3(expected, 1e-4f));
}

TEST_F(AdFingerTest, APressPushesOneStartAtTheFingerOnceTheImageIsDownAndAReleaseNone) {
  Finger(AdFinger::UIProjectionMode::Overlay);
  data.Position = {50, 60, 0};
  data.IsPressing = true;
  Frames(6);
  EXPECT_THAT(samples.values, IsEmpty());  // still moving down
  Frames(14);
  EXPECT_THAT(fingerImage->localPosition(), Near3(engine::Vector3(0, -20, 0), 1e-4f));
  EXPECT_THAT(samples.values, ElementsAre(QvTouchState(QvTouchPhase::Start, {50, 60}, false)));
  Frames(30);  // held: nothing more
  EXPECT_EQ(samples.values.size(), 1u);

  data.IsPressing = false;
  Frames(20);
  EXPECT_THAT(fingerImage->localPosition(), Near3(engine::Vector3(0, 0, 0), 1e-4f));
  EXPECT_EQ(samples.values.size(), 1u);
}

TEST_F(AdFingerTest, ARunningPressFinishesBeforeAReleaseIsNoticed) {
  Finger(AdFinger::UIProjectionMode::Overlay);
  data.IsPressing = true;
  Frames(2);
  data.IsPressing = false;  // released while the image is still going down
  Frames(14);
  EXPECT_EQ(samples.values.size(), 1u);  // the press completed and pressed
  Frames(20);
  EXPECT_THAT(fingerImage->localPosition(), Near3(engine::Vector3(0, 0, 0), 1e-4f));
  EXPECT_EQ(samples.values.size(), 1u);
}

class AdFinger3DTest : public FingerFixture {
 protected:
  static constexpr std::uint32_t kGround = 1u << 9;

  AdFinger3DTest() {
    auto& ground = scene().CreateObject("ground");
    ground.setLayer(9);
    ground.AddComponent<engine::BoxCollider>().size = {4, 4, 1};  // front face at z = -0.5
    auto& moved = scene().CreateObject("hand");
    animator = &moved.AddComponent<engine::Animator>();
    finger = &scene().CreateObject("finger3d").AddComponent<AdFinger3D>();
    finger->smooth = 600;  // factor 1
    finger->animator = animator;
    finger->tr = &moved.transform();
    finger->triggerPress = "Press";
    finger->triggerRelease = "Release";
    finger->offset = {0, 0, -1};
    finger->offsetPress = {0, 0, 0.5f};
    finger->offsetRelease = {0, 0, -2};
    finger->tweenDuration = 0.1f;
    finger->layerMask = kGround;
    finger->SetEvent(std::make_unique<ScriptedEvent>(data));
    hand = &moved.transform();
  }
  engine::Vector2 ScreenOf(engine::Vector3 world) const {
    engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  void PointAt(engine::Vector3 world) {
    engine::Vector2 s = ScreenOf(world);
    data.Position = {s.x, s.y, 0};
  }

  engine::Animator* animator = nullptr;
  AdFinger3D* finger = nullptr;
  engine::Transform* hand = nullptr;
};

TEST_F(AdFinger3DTest, FollowsTheRayHitPlusItsOffsets) {
  PointAt({1, 1, -0.5f});
  Frames(2);  // the hit of one frame is followed in the next
  EXPECT_THAT(hand->localPosition(), Near3(engine::Vector3(1, 1, -1.5f), 1e-3f));
  EXPECT_THAT(animator->triggerLog(), IsEmpty());
}

TEST_F(AdFinger3DTest, PressAndReleasePlayTheirTriggersAndEaseTheOffset) {
  PointAt({0, 0, -0.5f});
  data.IsPressing = true;
  Frames(12);
  EXPECT_THAT(animator->triggerLog(), ElementsAre("Press"));
  EXPECT_THAT(hand->localPosition(), Near3(engine::Vector3(0, 0, -1.5f + 0.5f), 1e-3f));

  data.IsPressing = false;
  Frames(12);
  EXPECT_THAT(animator->triggerLog(), ElementsAre("Press", "Release"));
  EXPECT_THAT(hand->localPosition(), Near3(engine::Vector3(0, 0, -1.5f - 2), 1e-3f));
}

TEST_F(AdFinger3DTest, APressChangeIsNoticedOnlyInAFrameWhoseRayHits) {
  PointAt({3, 0, -0.5f});  // beside the ground
  data.IsPressing = true;
  Frames(5);
  EXPECT_THAT(animator->triggerLog(), IsEmpty());
  EXPECT_THAT(hand->localPosition(), Near3(engine::Vector3(0, 0, 0), 1e-6f));
  PointAt({0.5f, 0, -0.5f});
  Frames(1);
  EXPECT_THAT(animator->triggerLog(), ElementsAre("Press"));
}

}  // namespace
