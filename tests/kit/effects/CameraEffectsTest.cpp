#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/signal/Signal.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/vcam/FollowZoom.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/VirtualCamera.h"
#include "kit/effects/CameraTargetPanMovement.h"
#include "kit/effects/CameraVirtualShake.h"
#include "kit/effects/CameraVirtualShakeEntry.h"
#include "kit/effects/VCameraFollowZoom.h"
#include "kit/effects/VCameraZoom.h"
#include "kit/input/TouchEvent.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using Quenvar::SDK::CameraTargetPanMovement;
using Quenvar::SDK::QvTouchPhase;
using Quenvar::SDK::QvTouchState;
using Quenvar::Sdk::VCamera::CameraZoomProfile;

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::distance(expected, actual), 0.f, tolerance)
      << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << "), got (" << actual.x
      << ", " << actual.y << ", " << actual.z << ")";
}

// ---- CameraTargetPanMovement ---------------------------------------------

class PanTest : public testsupport::EngineFixture {
 protected:
  PanTest() : touch(nullptr, 0.f) {
    touch.SetTouchObserver(samples.AsObservable());
    scene().container().BindInstance<Quenvar::SDK::ITouchEvent>(touch);
    scene().container().BindInstance<Quenvar::SDK::ISignal>(bus);
  }
  CameraTargetPanMovement& Target(Vector3 at, float height, Vector2 sensibility) {
    auto& go = scene().CreateObject("target");
    go.transform().setPosition(at);
    // Fields are editor data, set before injection.
    auto& pan = scene().container().InstantiateComponent<CameraTargetPanMovement>(go);
    pan.height = height;
    pan.sensibility = sensibility;
    return pan;
  }
  /// A press at `from`, then the finger at `from + offset`.
  void Pan(Vector2 offset, Vector2 from = {200, 300}) {
    samples.OnNext(QvTouchState(QvTouchPhase::Start, from, false));
    Finger(from + offset);
  }
  void Finger(Vector2 at) {
    last = at;
    samples.OnNext(QvTouchState(QvTouchPhase::Move, at, false));
  }
  /// Lifts the finger where it is: the pan's last offset repeats.
  void Release() { samples.OnNext(QvTouchState(QvTouchPhase::End, last, false)); }

  Vector2 last{0, 0};

  engine::rx::Subject<QvTouchState> samples;
  Quenvar::SDK::TouchEvent touch;
  Quenvar::SDK::Signal bus;
};

TEST_F(PanTest, TargetMovesOppositeToTheFingerFromWhereThePanBegan) {
  auto& pan = Target({2, 3, 0}, 5, {0.01f, 0.01f});
  pan.Bound({-100, -100}, {100, 100});
  Pan({100, 0});
  ExpectNear({1, 3, 5}, pan.transform().position());
  Finger({200 + 300, 300 - 200});
  ExpectNear({-1, 5, 5}, pan.transform().position());  // still relative to where the pan began
  Release();
  Pan({0, 100});  // a new pan starts from where the last one left the target
  ExpectNear({-1, 4, 5}, pan.transform().position());
}

TEST_F(PanTest, BoundsClampEachAxisWithTheUpperBoundWinning) {
  struct Case {
    const char* what;
    bool bound;
    Vector2 min, max, offset;
    Vector3 expected;
  };
  const Case cases[] = {
      {"below the lower bound", true, {0, 0}, {10, 10}, {800, -200}, {0, 7, 1}},
      {"above the upper bound", true, {0, 0}, {10, 10}, {-800, -800}, {10, 10, 1}},
      {"crossed bounds", true, {5, 5}, {2, 2}, {1, 1}, {2, 2, 1}},
      {"no bounds yet", false, {}, {}, {-100, 300}, {0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    touch.SetTouchObserver(samples.AsObservable());  // a new target would get the last pan replayed
    auto& pan = Target({5, 5, 0}, 1, {0.01f, 0.01f});
    if (c.bound) pan.Bound(c.min, c.max);
    Pan(c.offset);
    ExpectNear(c.expected, pan.transform().position());
    Release();
    engine::Destroy(pan.gameObject());
  }
}

TEST_F(PanTest, PansAreIgnoredWhilePausedOrInactive) {
  auto& pan = Target({0, 0, 0}, 0, {1, 1});
  pan.Bound({-1000, -1000}, {1000, 1000});
  pan.PauseMove = true;
  Pan({10, 10});
  ExpectNear({0, 0, 0}, pan.transform().position());
  pan.PauseMove = false;
  pan.gameObject().SetActive(false);
  Pan({10, 10});
  ExpectNear({0, 0, 0}, pan.transform().position());
  pan.gameObject().SetActive(true);
  Pan({10, 10});
  ExpectNear({-10, -10, 0}, pan.transform().position());
}

TEST_F(PanTest, PublishesAHandleToItselfThatGoesNullWithIt) {
  auto& slot = bus.GetDispatcher<engine::Handle<CameraTargetPanMovement>>();
  EXPECT_EQ(slot.Value().get(), nullptr);
  auto& pan = Target({0, 0, 0}, 0, {1, 1});
  EXPECT_EQ(slot.Value().get(), &pan);
  engine::Destroy(pan.gameObject());
  EXPECT_EQ(slot.Value().get(), nullptr);
}

TEST_F(PanTest, MoveGoesAtOnceOrByALinearTween) {
  auto& pan = Target({0, 0, 0}, 2, {1, 1});
  pan.Move({4, 5, 99}, 0);
  ExpectNear({4, 5, 2}, pan.transform().position());

  pan.Move({10, 5, 0}, 1.f);
  Frames(30);
  ExpectNear({7, 5, 2}, pan.transform().position(), 0.01f);
  Frames(40);
  ExpectNear({10, 5, 2}, pan.transform().position());
}

// ---- Shakes ---------------------------------------------------------------

class RecordingEntry final : public Quenvar::Sdk::ICameraVirtualShakeEntry {
 public:
  void Shake(float force) override { forces.push_back(force); }
  std::vector<float> forces;
};

TEST(CameraVirtualShakeTest, EachRegisteredEntryShakesOnce) {
  Quenvar::Sdk::CameraVirtualShake shake;
  RecordingEntry a, b;
  shake.Register(a);
  shake.Register(a);
  shake.Register(b);
  shake.Shake(2);
  shake.UnRegister(b);
  shake.Shake(3);
  EXPECT_EQ(a.forces, (std::vector<float>{2, 3}));
  EXPECT_EQ(b.forces, (std::vector<float>{2}));
}

class ShakeEntryTest : public testsupport::EngineFixture {
 protected:
  /// Owned by the container, so it outlives the entries as in a scene.
  Quenvar::Sdk::CameraVirtualShake& Service() {
    return scene().container().BindOwned<Quenvar::Sdk::ICameraVirtualShake>(
        std::make_unique<Quenvar::Sdk::CameraVirtualShake>());
  }
};

TEST_F(ShakeEntryTest, EntryRegistersWhileEnabledAndFiresItsImpulse) {
  auto& shake = Service();
  auto& go = scene().CreateObject("shaker");
  auto& source = go.AddComponent<engine::ImpulseSource>();
  source.duration = 1;
  source.frequency = 1;
  scene().container().InstantiateComponent<Quenvar::Sdk::CameraVirtualShakeEntry>(go);
  double now = engine::Time::time();

  shake.Shake(2);
  ExpectNear({0, -2, 0}, source.DisplacementAt(now + 0.25) / 0.75f);
  go.SetActive(false);
  go.SetActive(true);
  go.SetActive(false);
  source.setEnabled(true);
  shake.Shake(5);  // the entry is off: no new impulse
  ExpectNear({0, -2, 0}, source.DisplacementAt(now + 0.25) / 0.75f);
  go.SetActive(true);
  shake.Shake(1);  // registered once again, not twice
  ExpectNear({0, -3, 0}, source.DisplacementAt(now + 0.25) / 0.75f);
}

TEST_F(ShakeEntryTest, EntryWithoutImpulseSourceThrowsOnShake) {
  auto& shake = Service();
  auto& go = scene().CreateObject("shaker");
  scene().container().InstantiateComponent<Quenvar::Sdk::CameraVirtualShakeEntry>(go);
  EXPECT_THROW(shake.Shake(1), engine::NullReferenceException);
}

// ---- Zoom -----------------------------------------------------------------

TEST(CameraZoomProfileTest, OffsetFollowsTheClampedInput) {
  CameraZoomProfile p;
  p.startFollowOffset = {0, 0, -10};
  p.endFollowOffset = {0, 4, -20};
  p.minRefVal = 0;
  p.maxRefVal = 10;
  struct Case {
    float val;
    Vector3 expected;
  };
  for (Case c :
       {Case{5, {0, 2, -15}}, Case{-4, {0, 0, -10}}, Case{25, {0, 4, -20}}, Case{2.5f, {0, 1, -12.5f}}}) {
    SCOPED_TRACE(c.val);
    ExpectNear(c.expected, p.GetFollowOffset(c.val));
  }
  p.maxRefVal = 0;  // an empty range
  ExpectNear({0, 0, -10}, p.GetFollowOffset(3));
}

class ZoomTest : public testsupport::EngineFixture {};

TEST_F(ZoomTest, OffsetEasesTowardTheValueSet) {
  auto profile = std::make_shared<CameraZoomProfile>();
  profile->startFollowOffset = {0, 0, -10};
  profile->endFollowOffset = {0, 0, -20};
  profile->minRefVal = 0;
  profile->maxRefVal = 1;
  profile->smooth = 6;
  auto& go = scene().CreateObject("rig");
  go.SetActive(false);
  auto& rig = go.AddComponent<engine::VirtualCamera>();
  rig.followOffset = {0, 3, -5};
  auto& zoom = go.AddComponent<Quenvar::Sdk::VCamera::VCameraZoom>();
  zoom.profile = engine::AssetRef<CameraZoomProfile>(profile);
  go.SetActive(true);  // Awake: starts from the rig's offset, aiming at the offset of 0

  Frames(1);
  float k = 6.f / 60.f;
  ExpectNear(Vector3(0, 3, -5) + (Vector3(0, 0, -10) - Vector3(0, 3, -5)) * k, rig.followOffset);
  zoom.SetVal(1);
  Frames(120);
  ExpectNear({0, 0, -20}, rig.followOffset, 1e-3f);
}

TEST_F(ZoomTest, FollowZoomSwitchesBetweenTwoWidths) {
  auto& zoom = scene().CreateObject("rig").AddComponent<engine::FollowZoom>();
  zoom.width = 7;
  Quenvar::Sdk::VCamera::VCameraFollowZoom switcher(zoom);
  EXPECT_FLOAT_EQ(zoom.width, 0);
  switcher.SetIsZoomMode(true);
  EXPECT_FLOAT_EQ(zoom.width, 100);
  switcher.SetIsZoomMode(false);
  EXPECT_FLOAT_EQ(zoom.width, 0);
}

}  // namespace
