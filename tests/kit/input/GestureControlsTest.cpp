/*
 * Exercises the touch, slide, swipe and pick-up controls and two one-shot ray queries. Most tests
 * push mouse or touch events into the runtime's input and run a frame so that the controls see
 * them; the TouchEvent tests feed samples straight into a subject instead. Results are gathered by
 * subscribing to a control's stream. Several streams deliver a value on subscribing, so tests
 * count it, overwrite it or clear it before they act. The ray queries answer from a physics step,
 * so frames must run before their results are read.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/input/SwipeGesture.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "engine/rx/Subject.h"
#include "kit/input/ControlPickUp.h"
#include "kit/input/ControlSlide.h"
#include "kit/input/ControlSwipe.h"
#include "kit/input/RayCastProvider.h"
#include "kit/input/RayToType.h"
#include "kit/input/TouchEvent.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector2;
using Quenvar::SDK::QvTouchPhase;
using Quenvar::SDK::QvTouchState;
using Quenvar::SDK::TouchPan;

/// A component to look for on hit objects.
class Crate final : public engine::Component {};

class GestureTest : public testsupport::EngineFixture {
 protected:
  GestureTest() : physics(runtime()) {
    auto& camGo = scene().CreateObject("cam");
    camGo.transform().setPosition({0, 0, -10});
    cam = &camGo.AddComponent<engine::Camera>();
  }
  /// A 1 × 1 box at (x, y) on `layer`, optionally carrying a Crate.
  engine::GameObject& Box(float x, float y, int layer, bool crate) {
    auto& go = scene().CreateObject("box");
    go.setLayer(layer);
    go.transform().setPosition({x, y, 0});
    go.AddComponent<engine::BoxCollider>().size = {1, 1, 1};
    if (crate) go.AddComponent<Crate>();
    return go;
  }
  // Projects a point on the z = 0 plane, where the boxes are centred, so tests can aim in world
  // units.
  Vector2 Screen(float x, float y) {
    engine::Vector3 s = cam->WorldToScreenPoint({x, y, 0});
    return {s.x, s.y};
  }
  // The frame after each event keeps a press and its release from landing in the same frame.
  void Mouse(bool down, Vector2 p) {
    runtime().input().PushMouseButton(down, p.x, p.y);
    Frames(1);
  }
  void Move(Vector2 p) {
    runtime().input().PushMouseMove(p.x, p.y);
    Frames(1);
  }

  engine::Physics physics;
  engine::Camera* cam = nullptr;
};

// Compares with a tolerance, since both rays are computed in floating point.
void ExpectRay(const engine::Ray& expected, const engine::Ray& actual) {
  EXPECT_NEAR(glm::distance(expected.origin, actual.origin), 0.f, 1e-5f);
  EXPECT_NEAR(glm::distance(expected.direction, actual.direction), 0.f, 1e-5f);
}

// ---- TouchEvent -----------------------------------------------------------

class TouchEventTest : public GestureTest {
 protected:
  // The strokes below fit 100 as a squared distance: 5 pixels (25) remain a tap, while 20 pixels
  // (400) become a pan.
  TouchEventTest() : touch(cam, 100.f) {
    touch.SetTouchObserver(samples.AsObservable());
    touch.ObservableTouchRay().Subscribe([this](const engine::Ray& r) { rays.push_back(r); });
    touch.ObservablePan().Subscribe([this](const TouchPan& p) { pans.push_back(p); });
  }
  // The first point is the press, the last the release and those between are moves. Two equal
  // points therefore make the shortest tap, and a single point would be a press that never ends.
  void Stroke(const std::vector<Vector2>& points) {
    for (std::size_t i = 0; i < points.size(); ++i) {
      QvTouchPhase phase = i == 0                   ? QvTouchPhase::Start
                           : i + 1 == points.size() ? QvTouchPhase::End
                                                    : QvTouchPhase::Move;
      samples.OnNext(QvTouchState(phase, points[i], false));
    }
  }
  engine::rx::Subject<QvTouchState> samples;
  Quenvar::SDK::TouchEvent touch;
  std::vector<engine::Ray> rays;
  std::vector<TouchPan> pans;
};

TEST_F(TouchEventTest, ShortStrokeTapsAndLongStrokePans) {
  Stroke({{100, 100}, {103, 104}, {103, 104}});  // 5 pixels: a tap
  ASSERT_EQ(rays.size(), 1u);
  // The ray goes through the release point, not through the press at (100, 100).
  ExpectRay(cam->ScreenPointToRay(Vector2(103, 104)), rays[0]);
  EXPECT_TRUE(pans.empty());

  Stroke({{100, 100}, {105, 100}, {120, 100}, {130, 90}, {140, 90}});
  EXPECT_EQ(rays.size(), 1u);  // a pan's end gives no ray
  // Offsets are measured from the press at (100, 100), not from the previous sample. The move to
  // (105, 100) is too short to report; (120, 100) yields both the opening entry and (20, 0). The
  // release reports its offset as well, here (40, -10).
  std::vector<TouchPan> expected{{true, {0, 0}}, {false, {20, 0}}, {false, {30, -10}}, {false, {40, -10}}};
  EXPECT_EQ(pans, expected);

  // Pan mode ends with the next press: this stroke is a tap again.
  Stroke({{10, 10}, {10, 10}});
  EXPECT_EQ(rays.size(), 2u);
  EXPECT_EQ(pans.size(), expected.size());
}

TEST_F(TouchEventTest, PausedRaysAreKeptButNotDelivered) {
  touch.PauseRay(true);
  Stroke({{50, 60}, {50, 60}});
  EXPECT_TRUE(rays.empty());
  touch.PauseRay(false);
  EXPECT_TRUE(rays.empty());  // resuming does not replay by itself

  std::vector<engine::Ray> late;
  // The ray made during the pause was stored, so a new subscriber receives it at once, while the
  // earlier one got nothing.
  touch.ObservableTouchRay().Subscribe([&](const engine::Ray& r) { late.push_back(r); });
  ASSERT_EQ(late.size(), 1u);
  ExpectRay(cam->ScreenPointToRay(Vector2(50, 60)), late[0]);
}

TEST_F(TouchEventTest, NewObserverEmptiesBothStreamsAndDropsTheOldOne) {
  // One tap and one pan leave a value in each stream. Without them the zero counts below would
  // prove nothing.
  Stroke({{0, 0}, {0, 0}});
  Stroke({{0, 0}, {50, 0}, {60, 0}});
  engine::rx::Subject<QvTouchState> other;
  touch.SetTouchObserver(other.AsObservable());

  int lateRays = 0, latePans = 0;
  touch.ObservableTouchRay().Subscribe([&](const engine::Ray&) { ++lateRays; });
  touch.ObservablePan().Subscribe([&](const TouchPan&) { ++latePans; });
  EXPECT_EQ(lateRays, 0);
  EXPECT_EQ(latePans, 0);

  Stroke({{0, 0}, {0, 0}});  // the old stream is no longer followed
  EXPECT_EQ(lateRays, 0);
  other.OnNext(QvTouchState(QvTouchPhase::Start, {0, 0}, false));
  other.OnNext(QvTouchState(QvTouchPhase::End, {0, 0}, false));
  EXPECT_EQ(lateRays, 1);
}

// ---- ControlSlide ---------------------------------------------------------

TEST_F(GestureTest, SlideAccumulatesAcrossStrokesWithinItsBounds) {
  Quenvar::Sdk::Control::ControlSlide::ControlSlide slide(-5, 5, 0.01f, runtime().input());
  float value = -1;
  slide.Observable().Subscribe([&](float v) { value = v; });
  EXPECT_FLOAT_EQ(value, 0);

  Mouse(true, {100, 200});
  Move({400, 250});  // 300 pixels right, vertical movement counts for nothing
  EXPECT_NEAR(value, 3, 1e-4);
  // Another 1000 pixels would add 10 and reach 13, but the value stops at the maximum of 5.
  Move({1400, 250});
  EXPECT_FLOAT_EQ(value, 5);
  Mouse(false, {1400, 250});
  Mouse(true, {0, 0});  // a new press keeps the value
  EXPECT_FLOAT_EQ(value, 5);
  // 200 pixels left take off 2, starting from the clamped 5 and not from the 13 the pointer
  // travelled to, so the slide reacts at once when the direction turns.
  Move({-200, 0});
  EXPECT_NEAR(value, 3, 1e-4);
}

TEST_F(GestureTest, SlideMinimumWinsWhenBoundsCross) {
  // The minimum of 2 lies above the maximum of -2. No value satisfies both, and the press settles
  // on 2.
  Quenvar::Sdk::Control::ControlSlide::ControlSlide slide(2, -2, 1, runtime().input());
  float value = -1;
  slide.Observable().Subscribe([&](float v) { value = v; });
  Mouse(true, {0, 0});
  EXPECT_FLOAT_EQ(value, 2);
}

TEST_F(GestureTest, SlideStopsListeningWhenDestroyed) {
  int values = 0;
  {
    Quenvar::Sdk::Control::ControlSlide::ControlSlide slide(-5, 5, 1, runtime().input());
    slide.Observable().Subscribe([&](float) { ++values; });
  }
  Mouse(true, {10, 10});  // would reach a freed object if it were still attached
  Move({20, 10});
  // The single value is the one delivered on subscribing; neither the press nor the move adds to
  // it.
  EXPECT_EQ(values, 1);
}

// ---- ControlSwipe and the swipe reports -----------------------------------

TEST_F(GestureTest, SwipesAreStrokesLongEnough) {
  engine::SwipeGesture gestures(runtime().input());
  gestures.minDistance = 50;
  Quenvar::Sdk::Control::ControlSwipe swipe(gestures);
  std::vector<Vector2> seen;
  swipe.Observable().Subscribe([&](const auto& s) { seen.push_back(s.direction); });
  ASSERT_EQ(seen.size(), 1u);  // Empty at first
  EXPECT_EQ(seen[0], Vector2(0, 0));

  Mouse(true, {100, 100});
  Move({130, 120});
  Mouse(false, {130, 120});  // 36 pixels: no swipe
  EXPECT_EQ(seen.size(), 1u);

  Mouse(true, {100, 100});
  // There is no move in between: the swipe is measured from press to release, 80 pixels here
  // against a minimum of 50.
  Mouse(false, {100, 180});
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1], Vector2(0, 80));

  auto& in = runtime().input();
  in.PushTouch(3, engine::TouchPhase::Began, 0, 0);
  Frames(1);
  // 300 pixels would be far enough, so it is the cancelled phase alone that stops this from being
  // a swipe.
  in.PushTouch(3, engine::TouchPhase::Canceled, 300, 0);  // taken away: no swipe
  Frames(2);
  in.PushTouch(4, engine::TouchPhase::Began, 0, 0);
  Frames(1);
  in.PushTouch(4, engine::TouchPhase::Ended, -90, 0);
  Frames(1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[2], Vector2(-90, 0));
}

TEST_F(GestureTest, InactiveSwipeControlKeepsItsLastSwipe) {
  engine::SwipeGesture gestures(runtime().input());
  Quenvar::Sdk::Control::ControlSwipe swipe(gestures);
  Mouse(true, {0, 0});
  Mouse(false, {100, 0});
  swipe.SetControlActive(false);
  Mouse(true, {0, 0});
  Mouse(false, {0, 100});

  std::vector<Vector2> seen;
  // A late subscriber gets the last swipe made while the control was active, (100, 0). The (0,
  // 100) stroke was not stored for later either.
  swipe.Observable().Subscribe([&](const auto& s) { seen.push_back(s.direction); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], Vector2(100, 0));
  Quenvar::Sdk::Control::IControlSwipe::Swipe s{{3, 4}};
  EXPECT_FLOAT_EQ(s.SqrMagnitude(), 25);
}

// ---- ControlPickUp --------------------------------------------------------

TEST_F(GestureTest, PickUpReportsTheComponentUnderThePress) {
  engine::GameObject& crate = Box(0, 0, 8, true);
  Box(3, 0, 8, false);
  Box(-3, 0, 9, true);  // not on the mask
  Quenvar::Game::Controls::ControlPickUp<Crate> pick(cam, 1u << 8, runtime().input());
  std::vector<Quenvar::Game::Controls::ControlPickUpData<Crate>> seen;
  pick.Observable().Subscribe([&](const auto& d) { seen.push_back(d); });
  // Clears whatever arrived on subscribing, so the sizes below count only presses and releases.
  seen.clear();

  Mouse(true, Screen(0, 0));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Component.get(), crate.GetComponent<Crate>());
  EXPECT_TRUE(seen[0].IsPicked);
  // The release is far from the crate, yet it reports the crate that was picked: the component is
  // remembered from the press and not looked up again.
  Mouse(false, Screen(2, 2));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[1].Component.get(), crate.GetComponent<Crate>());
  EXPECT_FALSE(seen[1].IsPicked);

  struct Case {
    float x;
    const char* what;
  };
  for (Case c :
       {Case{3, "an object without a crate"}, Case{-3, "a crate off the mask"}, Case{0, "nothing"}}) {
    SCOPED_TRACE(c.what);
    seen.clear();
    // The crate sits at x = 0, so the "nothing" case aims at y = 5, above every box.
    Mouse(true, Screen(c.x, c.x == 0 ? 5.f : 0.f));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Component.get(), nullptr);
    EXPECT_FALSE(seen[0].IsPicked);
    // Ends the press so that the next case starts with a new one; what the release reports is
    // cleared at the top of the loop.
    Mouse(false, Screen(0, 0));
  }
}

TEST_F(GestureTest, PickedComponentDestroyedBeforeReleaseReadsNull) {
  engine::GameObject& crate = Box(0, 0, 8, true);
  Quenvar::Game::Controls::ControlPickUp<Crate> pick(cam, 1u << 8, runtime().input());
  Quenvar::Game::Controls::ControlPickUpData<Crate> last;
  pick.Observable().Subscribe([&](const auto& d) { last = d; });
  Mouse(true, Screen(0, 0));
  ASSERT_TRUE(last.IsPicked);
  engine::Destroy(crate);
  // Gives the destruction a frame to take effect before the release, which must then report null
  // instead of a dangling pointer.
  Frames(1);
  Mouse(false, Screen(0, 0));
  EXPECT_EQ(last.Component.get(), nullptr);
  EXPECT_FALSE(last.IsPicked);
}

// ---- One-shot ray queries -------------------------------------------------

TEST_F(GestureTest, RayCastProviderAnswersInTheNextPhysicsStep) {
  Quenvar::SDK::RayCastProvider provider(cam);
  std::vector<engine::Ray> rays;
  bool completed = false;
  provider.GetObservable({10, 20}).Subscribe([&](const engine::Ray& r) { rays.push_back(r); },
                                             [&] { completed = true; });
  // Subscribing only registers the request, so nothing has arrived before a physics step runs.
  EXPECT_TRUE(rays.empty());
  Frames(3);  // three frames of 1/60 s hold at least one 0.02 s step
  ASSERT_EQ(rays.size(), 1u);
  EXPECT_TRUE(completed);
  ExpectRay(cam->ScreenPointToRay(Vector2(10, 20)), rays[0]);
}

TEST_F(GestureTest, RayToTypeDeliversOnlyAHitCarryingTheType) {
  engine::GameObject& crate = Box(0, 0, 0, true);
  Box(3, 0, 0, false);
  Quenvar::SDK::RayToType<Crate> query(0);
  // The constructor argument is not the mask itself: 0 gives all layers, and 1 gives all but layer
  // 8.
  EXPECT_EQ(query.LayerMask(), 0xFFFFFFFFu);
  EXPECT_EQ(Quenvar::SDK::RayToType<Crate>(1).LayerMask(), ~(1u << 8));

  struct Case {
    float x;
    bool found;
  };
  // The three cases are a hit with the component, a hit on a box without it, and a ray that meets
  // nothing.
  for (Case c : {Case{0, true}, Case{3, false}, Case{10, false}}) {
    SCOPED_TRACE(c.x);
    std::vector<Crate*> found;
    bool completed = false;
    query.Get(cam->ScreenPointToRay(Screen(c.x, 0)))
        .Subscribe([&](Crate* const& t) { found.push_back(t); }, [&] { completed = true; });
    Frames(3);
    // The stream completes in all three cases, so completion says the query is over, not that
    // something was found.
    EXPECT_TRUE(completed);
    ASSERT_EQ(found.size(), c.found ? 1u : 0u);
    if (c.found) {
      EXPECT_EQ(found[0], crate.GetComponent<Crate>());
    }
  }
}

}  // namespace
