/*
 * Feeds raw touch and mouse events to a real InputSystem and compares the samples that InputSimple
 * and InputSlide publish with exact expected lists. A test queues events and then calls
 * BeginFrame, which turns them into samples; Push and Reset publish at once, without a frame. Each
 * fixture collects samples in a vector through a subscription made in its constructor. A recurring
 * theme is the latch: a press decides whether the stroke counts as interface or playfield, and
 * later samples repeat that decision wherever the finger goes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "engine/input/InputSystem.h"
#include "kit/input/InputSimple.h"
#include "kit/input/InputSlide.h"

namespace Quenvar::SDK {
// GoogleTest finds PrintTo by argument-dependent lookup, so both overloads must stay in the
// namespace of the types they print. A phase that is neither Start nor Move prints as End.
void PrintTo(const QvTouchState& s, std::ostream* os) {
  const char* phase = s.Phase == QvTouchPhase::Start  ? "Start"
                      : s.Phase == QvTouchPhase::Move ? "Move"
                                                      : "End";
  *os << "{" << phase << ", (" << s.Position.x << ", " << s.Position.y << "), "
      << (s.IsTouchUI ? "ui" : "field") << "}";
}
void PrintTo(const InputSlideState& s, std::ostream* os) {
  *os << "{" << s.XPosition << ", " << (s.IsRelease ? "release" : "press") << ", " << s.DeltaX << "}";
}
}  // namespace Quenvar::SDK

namespace {

using engine::InputSystem;
using engine::TouchPhase;
using Quenvar::SDK::InputSimple;
using Quenvar::SDK::InputSlide;
using Quenvar::SDK::InputSlideState;
using Quenvar::SDK::QvTouchPhase;
using Quenvar::SDK::QvTouchState;

constexpr auto kStart = QvTouchPhase::Start;
constexpr auto kMove = QvTouchPhase::Move;
constexpr auto kEnd = QvTouchPhase::End;

/// Everything above y = 100 is interface.
class TopBar final : public engine::IPointerOverUI {
 public:
  // The comparison is strict, so y = 100 itself still belongs to the playfield.
  bool IsPointerOverUI(engine::Vector2 p) const override { return p.y > 100; }
};

// Member order matters here: ui and input are built before simple, which takes input by reference,
// and they are destroyed after it.
class InputSimpleTest : public ::testing::Test {
 protected:
  InputSimpleTest() {
    input.SetPointerOverUI(&ui);
    sub = simple.Observable().Subscribe([this](const QvTouchState& s) { samples.push_back(s); });
  }
  // The callback captures this and writes to samples. As samples is declared after sub, it is
  // destroyed first, so the subscription has to end before the members go.
  ~InputSimpleTest() override { sub.Dispose(); }

  /// Runs one frame after `push` queued its raw events.
  void Frame(const std::function<void(InputSystem&)>& push = {}) {
    // Calling an empty std::function throws, so the check lets Frame() stand for a frame without
    // new events.
    if (push) push(input);
    input.BeginFrame();
  }

  TopBar ui;
  InputSystem input;
  InputSimple simple{input};
  engine::rx::Disposable sub;
  std::vector<QvTouchState> samples;
};

using Frames = std::vector<std::function<void(InputSystem&)>>;

struct StrokeCase {
  const char* name;
  Frames frames;
  std::vector<QvTouchState> expected;
};
void PrintTo(const StrokeCase& c, std::ostream* os) { *os << c.name; }

class InputSimpleStrokes : public InputSimpleTest, public ::testing::WithParamInterface<StrokeCase> {};

// Each entry of frames is one whole frame, so an expected list also fixes how many samples a frame
// yields and in what order.
TEST_P(InputSimpleStrokes, MapReportsToSamples) {
  for (const auto& f : GetParam().frames) Frame(f);
  EXPECT_EQ(samples, GetParam().expected);
}

// The arguments are captured by value because the closure is stored in the parameter list and runs
// long after this call has returned.
auto Touch(int id, TouchPhase phase, float x, float y) {
  return [=](InputSystem& in) { in.PushTouch(id, phase, x, y); };
}
auto Button(bool down, float x, float y) {
  return [=](InputSystem& in) { in.PushMouseButton(down, x, y); };
}
void Idle(InputSystem&) {}

// The flag in each expected sample is the latch. In the first case the press at y = 200 is over
// the bar, so the Move at y = 50 still says true. In the two-finger case the second frame yields
// finger 1's Move before finger 2's Start, so that Move still carries false and the new press then
// latches true. A held pointer gives one Move per idle frame, while an idle frame after End gives
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Reports, InputSimpleStrokes,
    ::testing::Values(
        StrokeCase{"PressOverUIDraggedOntoThePlayfieldStaysUI",
                   {Touch(1, TouchPhase::Began, 10, 200), Touch(1, TouchPhase::Moved, 10, 50),
                    Touch(1, TouchPhase::Ended, 10, 40)},
                   {{kStart, {10, 200}, true}, {kMove, {10, 50}, true}, {kEnd, {10, 40}, true}}},
        StrokeCase{"CanceledTouchSendsMoveAndNeverEnd",
                   {Touch(1, TouchPhase::Began, 1, 1), Touch(1, TouchPhase::Canceled, 2, 2), Idle,
                    Touch(1, TouchPhase::Began, 3, 3)},
                   {{kStart, {1, 1}, false}, {kMove, {2, 2}, false}, {kStart, {3, 3}, false}}},
        StrokeCase{
            "OneMovePerHeldFrameEvenWithoutMotion",
            {Button(true, 5, 5), Idle, Idle, Button(false, 6, 6), Idle},
            {{kStart, {5, 5}, false}, {kMove, {5, 5}, false}, {kMove, {5, 5}, false}, {kEnd, {6, 6}, false}}},
        StrokeCase{
            "MouseIsNotReadWhileAFingerIsDown",
            {Touch(1, TouchPhase::Began, 1, 1),
             [](InputSystem& in) {
               // A complete click at (50, 50) inside one frame leaves no trace while finger 1 is
               // held; the frame yields just the finger's Move at (1, 1).
               in.PushMouseButton(true, 50, 50);
               in.PushMouseButton(false, 50, 50);
             },
             Idle, Touch(1, TouchPhase::Ended, 2, 2), Idle},
            {{kStart, {1, 1}, false}, {kMove, {1, 1}, false}, {kMove, {1, 1}, false}, {kEnd, {2, 2}, false}}},
        StrokeCase{"ASecondFingerRelatchesTheFlagForBoth",
                   {Touch(1, TouchPhase::Began, 1, 1), Touch(2, TouchPhase::Began, 1, 300)},
                   {{kStart, {1, 1}, false}, {kMove, {1, 1}, false}, {kStart, {1, 300}, true}}},
        StrokeCase{"MousePressOverUILatchesToo",
                   {Button(true, 0, 500), Button(false, 0, 0)},
                   {{kStart, {0, 500}, true}, {kEnd, {0, 0}, true}}}),
    [](const auto& p) { return std::string(p.param.name); });

// Follows the latch across a muted period: a press that is not heard cannot change it, even though
// the finger stays down until listening resumes.
TEST_F(InputSimpleTest, MutedInputDropsWholeStrokesAndKeepsTheLatch) {
  Frame(Touch(1, TouchPhase::Began, 0, 500));  // over UI: latch true
  Frame(Touch(1, TouchPhase::Ended, 0, 500));
  samples.clear();

  simple.ListenToInput(false);
  EXPECT_FALSE(simple.ListenToInput());
  Frame(Touch(2, TouchPhase::Began, 0, 0));  // playfield press, not heard
  Frame();
  EXPECT_TRUE(samples.empty());
  // Push bypasses the mute, and its sample arrives without a frame.
  simple.Push({kMove, {7, 7}, false});
  EXPECT_EQ(samples, (std::vector<QvTouchState>{{kMove, {7, 7}, false}}));

  simple.ListenToInput(true);
  Frame();  // finger 2 still held: its Move carries the latch of the last heard press
  EXPECT_EQ(samples.back(), QvTouchState(kMove, {0, 0}, true));
}

// Reset publishes an End at (0, 0) even when no stroke is open. It does not end the finger's own
// stroke: the next frame still reports a Move at (0, 500). That point is over the bar, yet the
// flag is false, because a Move reads the latch and does not test the position again.
TEST_F(InputSimpleTest, ResetSendsEndAtOriginAndClearsTheLatch) {
  simple.Reset();
  EXPECT_EQ(samples, (std::vector<QvTouchState>{{kEnd, {0, 0}, false}}));

  Frame(Touch(1, TouchPhase::Began, 0, 500));
  simple.Reset();
  Frame();
  EXPECT_EQ(samples.back(), QvTouchState(kMove, {0, 500}, false));
}

// A pushed Start is not treated as a press. Its false flag goes out as given, but the following
// Move of the held button still says true from the real press at y = 500.
TEST_F(InputSimpleTest, PushPublishesUnchangedAndLeavesTheLatch) {
  Frame(Button(true, 0, 500));
  simple.Push({kStart, {1, 2}, false});
  Frame();
  EXPECT_EQ(samples, (std::vector<QvTouchState>{
                         {kStart, {0, 500}, true}, {kStart, {1, 2}, false}, {kMove, {0, 500}, true}}));
}

// The stream has no replay: subscribing delivers nothing until the next sample is published.
TEST_F(InputSimpleTest, ALateSubscriberSeesTheNextMoveNotTheStart) {
  Frame(Touch(1, TouchPhase::Began, 1, 1));
  std::vector<QvTouchState> late;
  auto s = simple.Observable().Subscribe([&](const QvTouchState& v) { late.push_back(v); });
  EXPECT_TRUE(late.empty());
  Frame(Touch(1, TouchPhase::Moved, 2, 2));
  EXPECT_EQ(late, (std::vector<QvTouchState>{{kMove, {2, 2}, false}}));
  // The callback refers to the local vector, so the subscription is ended before that vector
  // leaves scope.
  s.Dispose();
}

// Clear may be called twice. It cuts the link to the input system, so frames no longer yield
// samples, while Push and Reset still reach existing subscribers.
TEST_F(InputSimpleTest, ClearDetachesFromReportsButKeepsTheStreamOpen) {
  simple.Clear();
  simple.Clear();
  Frame(Touch(1, TouchPhase::Began, 1, 1));
  EXPECT_TRUE(samples.empty());
  simple.Push({kEnd, {3, 3}, false});
  simple.Reset();
  EXPECT_EQ(samples, (std::vector<QvTouchState>{{kEnd, {3, 3}, false}, {kEnd, {0, 0}, false}}));
}

// The default constructor takes no system, so an InputSystem has to exist before it runs. The
// event queued on the local system is heard, which shows that this is the one it attached to.
TEST(InputSimpleDefault, AttachesToTheCurrentInputSystem) {
  InputSystem input;
  InputSimple simple;
  int heard = 0;
  auto s = simple.Observable().Subscribe([&](const QvTouchState&) { ++heard; });
  input.PushMouseButton(true, 1, 1);
  input.BeginFrame();
  EXPECT_EQ(heard, 1);
  s.Dispose();
}

class InputSlideTest : public ::testing::Test {
 protected:
  InputSlideTest() {
    sub = slide.GetObservable().Subscribe([this](const InputSlideState& s) { samples.push_back(s); });
  }
  ~InputSlideTest() override { sub.Dispose(); }
  InputSystem input;
  InputSlide slide{input};
  engine::rx::Disposable sub;
  std::vector<InputSlideState> samples;
};

// XPosition is measured from the press and DeltaX from the previous sample. With the press at x =
// 100, moving to 130 gives {30, 30} and then 120 gives {20, -10}; y plays no part. The release
// reports zeros instead of 400, and the leading release state arrives on subscribing, before the
// first event.
TEST_F(InputSlideTest, StartsReleasedThenMeasuresFromThePressAndThePreviousSample) {
  input.PushTouch(1, TouchPhase::Began, 100, 5);
  input.BeginFrame();
  input.PushTouch(1, TouchPhase::Moved, 130, 50);
  input.BeginFrame();
  input.PushTouch(1, TouchPhase::Moved, 120, 80);
  input.BeginFrame();
  input.PushTouch(1, TouchPhase::Moved, 120, 900);  // vertical only
  input.BeginFrame();
  input.PushTouch(1, TouchPhase::Ended, 500, 5);
  input.BeginFrame();
  EXPECT_EQ(
      samples,
      (std::vector<InputSlideState>{
          {0, true, 0}, {0, false, 0}, {30, false, 30}, {20, false, -10}, {20, false, 0}, {0, true, 0}}));
}

// The press at 10 and the move to 4 give -6 for both values. The release comes after Clear and is
// not heard, so the list ends on a pressed state.
TEST_F(InputSlideTest, MouseStrokesSlideTooAndClearDetaches) {
  input.PushMouseButton(true, 10, 0);
  input.BeginFrame();
  input.PushMouseMove(4, 0);
  input.BeginFrame();
  slide.Clear();
  input.PushMouseButton(false, 4, 0);
  input.BeginFrame();
  EXPECT_EQ(samples, (std::vector<InputSlideState>{{0, true, 0}, {0, false, 0}, {-6, false, -6}}));
  EXPECT_EQ(InputSlideState::PressPosition(1, 2), (InputSlideState{1, false, 2}));
  EXPECT_EQ(InputSlideState::ReleasePosition(1, 2), (InputSlideState{1, true, 2}));
}

}  // namespace
