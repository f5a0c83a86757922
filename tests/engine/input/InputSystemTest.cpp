/*
 * Tests how raw touch, mouse and key events become per-frame input. Events are pushed first and
 * take effect at the next BeginFrame, which sends reports to subscribers and updates the state
 * that can be polled. A table of event sequences runs through a recorder that turns the reports of
 * a frame into one line of text, to be compared with the expected line. The remaining tests cover
 * polling, keys, the choice of the current system, pointer queries over UI and handlers that
 * throw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/input/InputSystem.h"
#include "engine/log/Log.h"

namespace {

using engine::InputSystem;
using engine::Key;
using engine::TouchPhase;

const char* PhaseName(TouchPhase p) {
  switch (p) {
    case TouchPhase::Began:
      return "began";
    case TouchPhase::Moved:
      return "moved";
    case TouchPhase::Stationary:
      return "stationary";
    case TouchPhase::Ended:
      return "ended";
    case TouchPhase::Canceled:
      return "canceled";
  }
  // Reached just for a value outside the phases listed above.
  return "?";
}

/// Writes every report of a frame as one line: "began 1 (10,20) held 2 moved (5,5) ..."
class Recorder {
 public:
  // Subscribes one handler per kind of report. The handlers capture this, so the recorder must
  // stay at one address while it is subscribed.
  explicit Recorder(InputSystem& input) {
    // Takes the word for a report and returns the handler that writes it. The word is kept as a
    // pointer, which is sound because the callers pass string literals.
    auto touch = [this](const char* what) {
      return [this, what](const engine::Touch& t) {
        // Only a held report spells out its phase, as in "held 1 moved (15,25)"; for the others
        // the leading word already tells it.
        Add(std::string(what) + " " + std::to_string(t.fingerId) +
            (std::string(what) == "held" ? std::string(" ") + PhaseName(t.phase) : "") + " " +
            Point(t.position));
      };
    };
    auto mouse = [this](const char* what) {
      return [this, what](const engine::Vector2& p) { Add(std::string(what) + " " + Point(p)); };
    };
    subs_.push_back(input.OnTouchBegan().Subscribe(touch("began")));
    subs_.push_back(input.OnTouchHeld().Subscribe(touch("held")));
    subs_.push_back(input.OnTouchEnded().Subscribe(touch("ended")));
    subs_.push_back(input.OnLeftButtonPressed().Subscribe(mouse("pressed")));
    subs_.push_back(input.OnLeftButtonHeld().Subscribe(mouse("mouse-held")));
    subs_.push_back(input.OnLeftButtonReleased().Subscribe(mouse("released")));
  }
  // Ends the subscriptions before the recorder goes away, since a later report would otherwise
  // call a handler with a dangling this.
  ~Recorder() {
    for (auto& s : subs_) s.Dispose();
  }
  // Returns the line gathered since the last call and empties it, so a quiet frame gives "".
  std::string Take() {
    std::string s = line_;
    line_.clear();
    return s;
  }

 private:
  // Default stream formatting drops trailing zeros, so 10.0f prints as 10 and the expected text
  // stays short.
  static std::string Point(engine::Vector2 p) {
    std::ostringstream o;
    o << "(" << p.x << "," << p.y << ")";
    return o.str();
  }
  void Add(const std::string& s) { line_ += (line_.empty() ? "" : " ") + s; }
  std::string line_;
  std::vector<engine::rx::Disposable> subs_;
};

using Frame = std::function<void(InputSystem&)>;

// One sequence of frames with its expected lines; entry i of one list belongs to entry i of the
// other.
struct ReportCase {
  const char* name;
  std::vector<Frame> frames;          // raw events pushed before each frame
  std::vector<std::string> expected;  // the reports of each frame
};

void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }

// A frame without new events. Time still moves on: touches turn stationary and a held-back release
// comes out.
void NoEvents(InputSystem&) {}

class InputSystemReports : public ::testing::TestWithParam<ReportCase> {};

TEST_P(InputSystemReports, DeliversOneReportPerTouchOrButtonPerFrame) {
  const ReportCase& c = GetParam();
  // Stops the case here if the lists differ in length, since the loop indexes both with one
  // counter.
  ASSERT_EQ(c.frames.size(), c.expected.size());
  InputSystem input;
  Recorder rec(input);
  for (std::size_t i = 0; i < c.frames.size(); ++i) {
    c.frames[i](input);
    // Reports are sent during this call, so the recorder's line is complete as soon as it returns.
    input.BeginFrame();
    EXPECT_EQ(rec.Take(), c.expected[i]) << "frame " << i + 1;
  }
}

// The case name is used as the test name suffix, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Sequences, InputSystemReports,
    ::testing::Values(
        ReportCase{
            "TouchBeganHeldEnded",
            {[](InputSystem& in) { in.PushTouch(1, TouchPhase::Began, 10, 20); }, NoEvents,
             [](InputSystem& in) { in.PushTouch(1, TouchPhase::Moved, 15, 25); },
             [](InputSystem& in) { in.PushTouch(1, TouchPhase::Ended, 16, 26); }, NoEvents},
            {"began 1 (10,20)", "held 1 stationary (10,20)", "held 1 moved (15,25)", "ended 1 (16,26)", ""}},
        ReportCase{"TapWithinOneFrameTakesTwoFrames",
                   {[](InputSystem& in) {
                      // The move joins the began report, which therefore carries (11,21). The end
                      // waits for the next frame, so a tap is never lost between two frames.
                      in.PushTouch(1, TouchPhase::Began, 10, 20);
                      in.PushTouch(1, TouchPhase::Moved, 11, 21);
                      in.PushTouch(1, TouchPhase::Ended, 12, 22);
                    },
                    NoEvents, NoEvents},
                   {"began 1 (11,21)", "ended 1 (12,22)", ""}},
        ReportCase{"CanceledTouchEndsWithHeldAndNoEnded",
                   {[](InputSystem& in) { in.PushTouch(3, TouchPhase::Began, 1, 2); },
                    [](InputSystem& in) { in.PushTouch(3, TouchPhase::Canceled, 4, 5); }, NoEvents},
                   {"began 3 (1,2)", "held 3 canceled (4,5)", ""}},
        ReportCase{"SameFingerAgainRightAfterItsEnd",
                   {[](InputSystem& in) { in.PushTouch(1, TouchPhase::Began, 1, 1); },
                    [](InputSystem& in) {
                      // One finger gets one report per frame: the end takes this frame and the new
                      // touch begins in the next.
                      in.PushTouch(1, TouchPhase::Ended, 2, 2);
                      in.PushTouch(1, TouchPhase::Began, 3, 3);
                    },
                    NoEvents},
                   {"began 1 (1,1)", "ended 1 (2,2)", "began 1 (3,3)"}},
        ReportCase{"TwoFingersInTheOrderTheyBegan",
                   {[](InputSystem& in) {
                      // Finger 7 begins before finger 2 and is reported first, so the order
                      // follows the start of the touches and not their ids.
                      in.PushTouch(7, TouchPhase::Began, 1, 1);
                      in.PushTouch(2, TouchPhase::Began, 2, 2);
                    },
                    [](InputSystem& in) { in.PushTouch(7, TouchPhase::Ended, 1, 1); }, NoEvents},
                   {"began 7 (1,1) began 2 (2,2)", "ended 7 (1,1) held 2 stationary (2,2)",
                    "held 2 stationary (2,2)"}},
        ReportCase{"EventsOfAFingerNotDownAreDropped",
                   {[](InputSystem& in) {
                     // Finger 4 never began, so neither its move nor its end leads to a report.
                     in.PushTouch(4, TouchPhase::Moved, 1, 1);
                     in.PushTouch(4, TouchPhase::Ended, 1, 1);
                   }},
                   {""}},
        ReportCase{"LeftButtonPressedHeldReleased",
                   {[](InputSystem& in) { in.PushMouseButton(true, 5, 6); }, NoEvents,
                    [](InputSystem& in) { in.PushMouseMove(7, 8); },
                    [](InputSystem& in) { in.PushMouseButton(false, 9, 9); }, NoEvents},
                   {"pressed (5,6)", "mouse-held (5,6)", "mouse-held (7,8)", "released (9,9)", ""}},
        ReportCase{"ClickWithinOneFrameTakesTwoFrames",
                   {[](InputSystem& in) {
                      // The press takes in the following move and reports (7,7). The release is
                      // held back one frame, and so is the move after it, which makes the release
                      // report (9,9).
                      in.PushMouseButton(true, 5, 6);
                      in.PushMouseMove(7, 7);
                      in.PushMouseButton(false, 8, 8);
                      in.PushMouseMove(9, 9);
                    },
                    NoEvents},
                   {"pressed (7,7)", "released (9,9)"}},
        ReportCase{"MouseIsNotReadWhileAFingerIsDown",
                   {[](InputSystem& in) {
                      // While finger 1 is down, and in the frame where it ends, no mouse report is
                      // sent. The button went down in frame 1, so when the mouse is read again in
                      // frame 4 it shows up as held and not as pressed.
                      in.PushTouch(1, TouchPhase::Began, 1, 1);
                      in.PushMouseButton(true, 50, 50);
                    },
                    NoEvents, [](InputSystem& in) { in.PushTouch(1, TouchPhase::Ended, 2, 2); }, NoEvents,
                    [](InputSystem& in) { in.PushMouseButton(false, 60, 60); }},
                   {"began 1 (1,1)", "held 1 stationary (1,1)", "ended 1 (2,2)", "mouse-held (50,50)",
                    "released (60,60)"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(InputSystem, PollingMatchesTheReportsOfTheFrame) {
  InputSystem input;
  input.PushTouch(1, TouchPhase::Began, 10, 20);
  input.PushMouseButton(true, 3, 4);
  input.BeginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).fingerId, 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(input.GetTouch(0).position, engine::Vector2(10, 20));
  // With one touch the only valid index is 0; the index just past the end and a negative one both
  // throw.
  EXPECT_THROW(input.GetTouch(1), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(input.GetTouch(-1), engine::ArgumentOutOfRangeException);
  // Polling still shows the mouse while a finger is down, although the mouse reports are withheld
  // then.
  EXPECT_TRUE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_EQ(input.mousePosition(), engine::Vector2(3, 4));

  // Without new events the button-down edge is gone after one frame, while the button stays held
  // and the touch turns stationary.
  input.BeginFrame();
  EXPECT_FALSE(input.GetMouseButtonDown());
  EXPECT_TRUE(input.GetMouseButton());
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
}

TEST(InputSystem, KeysGoDownHeldUpAndAQuickPressSpansTwoFrames) {
  InputSystem input;
  struct Expect {
    bool down, held, up;
  };
  // Compares the three queries for one key at once; the text tells which frame failed.
  auto check = [&](Key k, Expect e, const char* when) {
    EXPECT_EQ(input.GetKeyDown(k), e.down) << when;
    EXPECT_EQ(input.GetKey(k), e.held) << when;
    EXPECT_EQ(input.GetKeyUp(k), e.up) << when;
  };
  input.PushKey(Key::Escape, true);
  // Pushed before the same BeginFrame as the press, yet reported as up one frame later, so code
  // that polls once per frame sees both edges.
  input.PushKey(Key::Escape, false);
  input.PushKey(Key::Space, true);
  input.PushKey(Key::Space, true);  // auto-repeat
  input.BeginFrame();
  check(Key::Escape, {true, true, false}, "frame 1");
  check(Key::Space, {true, true, false}, "frame 1");
  // Space stays held here without a second down edge, so the repeated press was ignored.
  input.BeginFrame();
  check(Key::Escape, {false, false, true}, "frame 2");
  check(Key::Space, {false, true, false}, "frame 2");
  input.PushKey(Key::Space, false);
  input.BeginFrame();
  check(Key::Escape, {false, false, false}, "frame 3");
  check(Key::Space, {false, false, true}, "frame 3");
  check(Key::None, {false, false, false}, "None");
}

TEST(InputSystem, CurrentIsTheNewestLiveSystem) {
  EXPECT_FALSE(InputSystem::HasCurrent());
  EXPECT_THROW(InputSystem::Current(), engine::InvalidOperationException);
  {
    InputSystem outer;
    EXPECT_EQ(&InputSystem::Current(), &outer);
    // Held by pointers so that the systems can be destroyed in an order other than the reverse of
    // their creation.
    auto inner = std::make_unique<InputSystem>();
    auto newest = std::make_unique<InputSystem>();
    EXPECT_EQ(&InputSystem::Current(), newest.get());
    inner.reset();  // out of order
    EXPECT_EQ(&InputSystem::Current(), newest.get());
    // inner is already gone, so the current system falls back past it to outer.
    newest.reset();
    EXPECT_EQ(&InputSystem::Current(), &outer);
  }
  EXPECT_FALSE(InputSystem::HasCurrent());
}

// Answers that the lower bound y > 100 is covered by UI, so y = 500 counts as over it and y = 50
// does not.
class Region final : public engine::IPointerOverUI {
 public:
  bool IsPointerOverUI(engine::Vector2 p) const override { return p.y > 100; }
};

TEST(InputSystem, PointerOverUIIsFalseUntilSomethingAnswers) {
  InputSystem input;
  EXPECT_FALSE(input.IsPointerOverUI({0, 500}));
  Region ui;
  input.SetPointerOverUI(&ui);
  EXPECT_TRUE(input.IsPointerOverUI({0, 500}));
  EXPECT_FALSE(input.IsPointerOverUI({0, 50}));
}

TEST(InputSystem, AFailingHandlerIsLoggedAndOthersStillHearLaterReports) {
  std::vector<std::string> errors;
  // SetSink hands back the previous sink, which is kept so that it can be restored.
  auto old = engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
    if (level == engine::LogLevel::Error) errors.emplace_back(m);
  });
  InputSystem input;
  // Throws in the first frame; the error must be logged and must not escape from BeginFrame.
  auto bad =
      input.OnTouchBegan().Subscribe([](const engine::Touch&) { throw engine::SystemException("boom"); });
  int ended = 0;
  auto good = input.OnTouchEnded().Subscribe([&](const engine::Touch&) { ++ended; });
  input.PushTouch(1, TouchPhase::Began, 0, 0);
  input.BeginFrame();
  input.PushTouch(1, TouchPhase::Ended, 0, 0);
  input.BeginFrame();
  // Restored before the checks, because a failing ASSERT leaves the test at once and would leave
  // behind a sink that refers to the local error list.
  engine::Log::SetSink(std::move(old));
  EXPECT_EQ(ended, 1);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("boom"), std::string::npos);
  bad.Dispose();
  good.Dispose();
}

}  // namespace
