/*
 * Checks tweens on the real frame loop, where a frame is 1/60 s, so durations turn into frame
 * counts. Starting a tween gives back a handle, while the runner keeps the tween and steps it; a
 * step passes a value to OnUpdate, and the last one is followed by OnComplete. A tween ends
 * without its completion when it is stopped, when its owner is destroyed or when the loop is
 * reset. A handle whose tween has ended does nothing.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/rx/FrameScheduler.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

float Square(float t) { return t * t; }

// Runs frames on the real loop with its exact 1/60 s virtual clock.
class TweenTest : public testsupport::EngineFixture {
 protected:
  // Brings up the scene and its loop before a test starts a tween, since a new runtime resets the
  // scheduler and so drops running tweens.
  TweenTest() { scene(); }
  // The time scale is static, so a changed value would otherwise slow or halt the tests that run
  // afterwards.
  ~TweenTest() override { Time::setTimeScale(1.f); }

  // Frames until `done` turns true (at most `limit`); the count, or -1.
  template <class F>
  int FramesUntil(F done, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (done()) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(TweenTest, EndsOnTheFrameItsDurationAndDelayHavePassedWithTheEndValue) {
  struct Case {
    float duration, delay;
    int endFrame;        // the frame of the last progress call and the completion
    int firstCallFrame;  // the first progress call
    float firstValue;
  };
  // Without a delay the first call is already one step in: 1/30 of the way from 2 to 4. With a
  // delay it falls on the frame the delay runs out and has the start value: 0.25 s is frame 15,
  // and 15 + 30 puts the end at 45. A zero duration gives just the end value.
  const Case cases[] = {{0.5f, 0.f, 30, 1, 2.f + 2.f / 30.f},
                        {0.f, 0.f, 1, 1, 4.f},
                        {0.5f, 0.25f, 45, 15, 2.f},
                        {7.f / 60.f, 1.f / 60.f, 8, 1, 2.f}};
  for (const Case& c : cases) {
    std::vector<std::pair<int, float>> calls;
    int frame = 0, completedAt = -1;
    Tween<float> t = TweenFloat(2.f, 4.f, c.duration)
                         .SetDelay(c.delay)
                         .OnUpdate([&](float v) { calls.emplace_back(frame, v); })
                         .OnComplete([&] { completedAt = frame; });
    for (frame = 1; frame <= c.endFrame + 5; ++frame) Frames(1);
    SCOPED_TRACE(testing::Message() << "duration " << c.duration << " delay " << c.delay);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().first, c.firstCallFrame);
    EXPECT_NEAR(calls.front().second, c.firstValue, 1e-5);
    EXPECT_EQ(calls.back().first, c.endFrame);
    EXPECT_FLOAT_EQ(calls.back().second, 4.f);
    EXPECT_EQ(static_cast<int>(calls.size()), c.endFrame - c.firstCallFrame + 1);
    EXPECT_EQ(completedAt, c.endFrame);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenTest, EasingShapesEveryKindOfValue) {
  float f = -1;
  Color col;
  Vector2 v2{-1.f};
  Vector3 v3{-1.f};
  TweenFloat(0.f, 10.f, 1.f).SetEase(&Square).OnUpdate([&](float v) { f = v; });
  TweenColor(Color(0, 0, 0, 0), Color(1, 0.5f, 0, 1), 1.f).SetEase(&Square).OnUpdate([&](Color c) {
    col = c;
  });
  TweenVector(Vector2(0.f), Vector2(4, -4), 1.f).OnUpdate([&](Vector2 v) { v2 = v; });  // linear by default
  TweenVector(Vector3(1.f), Vector3(3.f), 1.f).SetEase(&Square).OnUpdate([&](Vector3 v) { v3 = v; });
  // The squared ease turns 10 into 2.5, green 0.5 into 0.125 and the range 1 to 3 into 1.5, while
  // the linear Vector2 stands at half, (2, -2).
  Frames(30);  // halfway: eased progress 0.25
  EXPECT_NEAR(f, 2.5f, 1e-4);
  EXPECT_NEAR(col.r, 0.25f, 1e-5);
  EXPECT_NEAR(col.g, 0.125f, 1e-5);
  EXPECT_NEAR(col.a, 0.25f, 1e-5);
  EXPECT_NEAR(v2.x, 2.f, 1e-4);
  EXPECT_NEAR(v2.y, -2.f, 1e-4);
  EXPECT_NEAR(v3.z, 1.5f, 1e-4);
}

// Complete calls OnUpdate once with the end value and then OnComplete; Stop calls neither. After
// 15 frames the first tween stands at 0.25 and stays there, while the second, with 300 frames of
// delay, has had no call yet.
TEST_F(TweenTest, StopStaysWhereItIsWhileCompleteJumpsToTheEndAndRunsTheCompletion) {
  float stopped = 0, completed = 0;
  int stoppedDone = 0, completedDone = 0, completedCalls = 0;
  auto a =
      TweenFloat(0.f, 1.f, 1.f).OnUpdate([&](float v) { stopped = v; }).OnComplete([&] { ++stoppedDone; });
  auto b = TweenFloat(0.f, 1.f, 1.f)
               .SetDelay(5.f)  // still waiting: Complete ends it all the same
               .OnUpdate([&](float v) {
                 completed = v;
                 ++completedCalls;
               })
               .OnComplete([&] { ++completedDone; });
  Frames(15);
  a.Stop();
  b.Complete();
  EXPECT_NEAR(stopped, 0.25f, 1e-5);
  EXPECT_FLOAT_EQ(completed, 1.f);
  EXPECT_EQ(completedCalls, 1);
  EXPECT_EQ(completedDone, 1);
  Frames(120);
  a.Complete();  // ended handles do nothing
  b.Complete();
  EXPECT_NEAR(stopped, 0.25f, 1e-5);
  EXPECT_EQ(stoppedDone, 0);
  EXPECT_EQ(completedCalls, 1);
  EXPECT_EQ(completedDone, 1);
  EXPECT_EQ(TweenRunner::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, AnOwnerDestroyedMidTweenStopsItSilently) {
  GameObject& go = scene().CreateObject("panel");
  GameObject& other = scene().CreateObject("other");
  int calls = 0, done = 0;
  auto t =
      TweenFloat(0.f, 1.f, 1.f).SetOwner(go.transform()).OnUpdate([&](float) { ++calls; }).OnComplete([&] {
        ++done;
      });
  // Its own progress call destroys the owner: the completion must not run.
  auto u = TweenFloat(0.f, 1.f, 0.1f).SetOwner(other.transform()).OnUpdate([&](float v) {
    if (v >= 1.f) Destroy(other);
  });
  // The owner goes inside the final progress call, on frame 6, so the tween must be found ended
  // between that call and its completion.
  int uDone = 0;
  u.OnComplete([&] { ++uDone; });
  Frames(10);
  Destroy(go);
  int before = calls;
  t.Complete();
  Frames(100);
  EXPECT_EQ(calls, before);
  EXPECT_EQ(done, 0);
  EXPECT_FALSE(t.IsActive());
  EXPECT_EQ(uDone, 0);
  EXPECT_FALSE(u.IsActive());
}

TEST_F(TweenTest, ATweenStartedFromACompletionRunsFromTheNextFrame) {
  std::vector<std::string> log;
  int frame = 0;
  Tween<float> second;
  Tween<float> first = TweenFloat(0.f, 1.f, 0.1f).OnComplete([&] {
    log.push_back("first done at " + std::to_string(frame));
    second =
        TweenFloat(10.f, 20.f, 0.1f)
            .OnUpdate([&](float v) { log.push_back(std::to_string(frame) + ":" + std::to_string(int(v))); })
            .OnComplete([&] { log.push_back("second done at " + std::to_string(frame)); });
  });
  for (frame = 1; frame <= 14; ++frame) Frames(1);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log.front(), "first done at 6");
  EXPECT_EQ(log[1], "7:11");  // first step one frame after its start
  EXPECT_EQ(log.back(), "second done at 12");
  first.Stop();  // the old handle is stale even though its slot was reused
  EXPECT_FALSE(second.IsActive());
  auto third = TweenFloat(0.f, 1.f, 1.f);
  // A handle stands for one particular tween, so a newer one must not be stopped through it, even
  // if it took over the same slot.
  first.Stop();
  EXPECT_TRUE(third.IsActive());
  third.Stop();
}

TEST_F(TweenTest, CallbacksMayEndTheirOwnTween) {
  int stopCalls = 0, completeCalls = 0, completions = 0;
  Tween<float> self;
  // The callback reads the handle by reference, which works because no callback runs while the
  // tween is being started: the assignment is done before the first frame.
  self = TweenFloat(0.f, 1.f, 1.f).OnUpdate([&](float) {
    ++stopCalls;
    self.Stop();
  });
  Tween<float> jumper;
  jumper = TweenFloat(0.f, 1.f, 1.f)
               .OnUpdate([&](float) {
                 // Complete calls this same callback again, with the end value, before it returns.
                 // The count keeps that inner call from completing once more.
                 if (++completeCalls == 1) jumper.Complete();
               })
               .OnComplete([&] { ++completions; });
  Frames(10);
  EXPECT_EQ(stopCalls, 1);
  EXPECT_EQ(completeCalls, 2);  // its step, then the jump's end value
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(TweenRunner::Current().ActiveCount(), 0u);
}

TEST_F(TweenTest, ScaledTweensHoldAtTimeScaleZeroUnlessTheyIgnoreIt) {
  float scaled = 0, unscaled = 0;
  TweenFloat(0.f, 1.f, 1.f).OnUpdate([&](float v) { scaled = v; });
  TweenFloat(0.f, 1.f, 1.f).SetIgnoreTimeScale().OnUpdate([&](float v) { unscaled = v; });
  Frames(6);
  // Both have run 6 frames, 0.1 s. The next 24 count only for the second, which reaches 30 / 60 =
  // 0.5.
  Time::setTimeScale(0.f);
  Frames(24);
  EXPECT_NEAR(scaled, 0.1f, 1e-5);
  EXPECT_NEAR(unscaled, 0.5f, 1e-5);
}

TEST_F(TweenTest, AThrowingCallbackIsLoggedAndTheOtherTweensGoOn) {
  float other = 0;
  TweenFloat(0.f, 1.f, 1.f).OnUpdate([](float) { throw InvalidOperationException("broken tween"); });
  TweenFloat(0.f, 1.f, 1.f).OnUpdate([&](float v) { other = v; });
  Frames(3);
  EXPECT_NEAR(other, 0.05f, 1e-5);
  ASSERT_FALSE(logs.empty());
  EXPECT_NE(logs.back().find("broken tween"), std::string::npos);
}

TEST_F(TweenTest, ANewLoopDropsTheOldLoopsTweensWithoutCallbacks) {
  int calls = 0;
  auto t = TweenFloat(0.f, 1.f, 1.f).OnUpdate([&](float) { ++calls; }).OnComplete([&] { ++calls; });
  rx::FrameScheduler::Current().Reset();  // what a new runtime does
  EXPECT_FALSE(t.IsActive());
  // A tween started after the reset must still be stepped to its end, so the runner has to work
  // with the loop that took over.
  auto u = TweenFloat(0.f, 1.f, 0.1f);
  Frames(20);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(u.IsActive());
}
