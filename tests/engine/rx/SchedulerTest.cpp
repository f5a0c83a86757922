#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/rx/Observables.h"
#include "engine/rx/Subject.h"
#include "support/VirtualFrames.h"

using namespace engine::rx;
using engine::Time;
using rxtest::VirtualFrames;

namespace {
using Frames = std::vector<std::int64_t>;
using Pairs = std::vector<std::pair<std::int64_t, std::int64_t>>;  // (value, frame)

FrameScheduler& Scheduler() { return FrameScheduler::Current(); }

/// Frames at which `stream` delivered, and the frame it ended (-1: not yet).
template <class T>
struct FrameLog {
  Frames at;
  std::int64_t endedAt = -1;
  Disposable Watch(const Observable<T>& stream) {
    return stream.Subscribe([this](const T&) { at.push_back(Time::frameCount()); },
                            [this] { endedAt = Time::frameCount(); });
  }
};
}  // namespace

TEST(Timers, TimerFiresInTheFirstUpdatePassAtOrAfterItsDueTime) {
  struct Case {
    double seconds;
    std::int64_t frame;
  };
  for (auto c : {Case{0.0, 1}, Case{0.05, 3}, Case{0.051, 4}, Case{1.0, 60}, Case{-1.0, 1}}) {
    SCOPED_TRACE(c.seconds);
    VirtualFrames frames;
    FrameLog<Unit> log;
    log.Watch(Observables::Timer(c.seconds));
    frames.Step(70);
    EXPECT_EQ(log.at, (Frames{c.frame}));
    EXPECT_EQ(log.endedAt, c.frame);
    EXPECT_EQ(Scheduler().TaskCount(), 0u);
  }
}

TEST(Timers, ScaledTimersFollowTheTimeScaleAndUnscaledOnesDoNot) {
  VirtualFrames frames;
  Time::setTimeScale(0.5f);
  FrameLog<Unit> scaled, unscaled;
  scaled.Watch(Observables::Timer(0.5));
  unscaled.Watch(Observables::Timer(0.5, true));
  frames.Step(70);
  EXPECT_EQ(scaled.at, (Frames{60}));
  EXPECT_EQ(unscaled.at, (Frames{30}));
}

TEST(Timers, TimersAreColdAndStartAtEachSubscription) {
  VirtualFrames frames;
  auto timer = Observables::Timer(0.05);
  FrameLog<Unit> first, second;
  first.Watch(timer);
  frames.Step(2);
  second.Watch(timer);
  frames.Step(5);
  EXPECT_EQ(first.at, (Frames{3}));
  EXPECT_EQ(second.at, (Frames{5}));
}

TEST(Timers, IntervalAndPeriodicTimerCountFromZeroOnTheirPeriod) {
  VirtualFrames frames;
  Pairs interval, periodic;
  Observables::Interval(0.1).Subscribe([&](const std::int64_t& n) {
    interval.push_back({n, Time::frameCount()});
  });
  Observables::Timer(0.05, 0.1).Subscribe([&](const std::int64_t& n) {
    periodic.push_back({n, Time::frameCount()});
  });
  frames.Step(18);
  EXPECT_EQ(interval, (Pairs{{0, 6}, {1, 12}, {2, 18}}));
  EXPECT_EQ(periodic, (Pairs{{0, 3}, {1, 9}, {2, 15}}));
}

TEST(FrameStreams, EachPhaseStreamRunsInItsPassWithTheFrameCount) {
  VirtualFrames frames;
  std::vector<std::string> order;
  Frames fixed;
  Observables::EveryUpdate().Subscribe(
      [&](const std::int64_t& f) { order.push_back("u" + std::to_string(f)); });
  Observables::EveryLateUpdate().Subscribe(
      [&](const std::int64_t& f) { order.push_back("l" + std::to_string(f)); });
  Observables::EveryFixedUpdate().Subscribe([&](const std::int64_t& f) {
    EXPECT_TRUE(Time::inFixedStep());
    fixed.push_back(f);
  });
  frames.Step(3);
  EXPECT_EQ(order, (std::vector<std::string>{"u1", "l1", "u2", "l2", "u3", "l3"}));
  EXPECT_EQ(fixed, (Frames{2, 3}));  // 0.02 s steps in 1/60 s frames
}

TEST(FrameStreams, TakeOnAFrameStreamRemovesItsTask) {
  VirtualFrames frames;
  FrameLog<std::int64_t> log;
  log.Watch(Observables::EveryUpdate().Take(3));
  EXPECT_EQ(Scheduler().TaskCount(), 1u);
  frames.Step(5);
  EXPECT_EQ(log.at, (Frames{1, 2, 3}));
  EXPECT_EQ(log.endedAt, 3);
  EXPECT_EQ(Scheduler().TaskCount(), 0u);
}

TEST(FrameStreams, HandlerMayEndItsOwnFrameSubscription) {
  VirtualFrames frames;
  int calls = 0;
  Disposable self;
  self = Observables::EveryUpdate().Subscribe([&](const std::int64_t&) {
    if (++calls == 2) self.Dispose();
  });
  frames.Step(4);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(Scheduler().TaskCount(), 0u);
}

TEST(FrameDelays, WorkScheduledDuringAPassRunsOnALaterPass) {
  // Scheduled either by a component's Update (before the update pass of its
  // frame) or from inside the update pass itself.
  struct Case {
    const char* name;
    int frames;  // -1: NextFrame
    bool fromInsidePass;
    std::int64_t want;  // scheduled in frame 1
  };
  const Case cases[] = {
      {"NextFrame before pass", -1, false, 2},    {"NextFrame inside pass", -1, true, 2},
      {"TimerFrame(0) before pass", 0, false, 1}, {"TimerFrame(0) inside pass", 0, true, 2},
      {"TimerFrame(3) before pass", 3, false, 4}, {"TimerFrame(3) inside pass", 3, true, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    VirtualFrames frames;
    FrameLog<Unit> log;
    auto schedule = [&] {
      log.Watch(c.frames < 0 ? Observables::NextFrame() : Observables::TimerFrame(c.frames));
    };
    Disposable hook;
    if (c.fromInsidePass)
      hook = Observables::EveryUpdate().First().Subscribe([&](const std::int64_t&) { schedule(); });
    frames.BeginFrame();
    if (!c.fromInsidePass) schedule();
    frames.Update();
    frames.LateUpdate();
    frames.Step(5);
    EXPECT_EQ(log.at, (Frames{c.want}));
  }
}

TEST(FrameDelays, DelayFrameShiftsValuesAndTheEnd) {
  VirtualFrames frames;
  Subject<int> subject;
  Pairs seen;
  std::int64_t endedAt = -1;
  subject.AsObservable().DelayFrame(2).Subscribe(
      [&](const int& v) {
        seen.push_back({v, Time::frameCount()});
      },
      [&] { endedAt = Time::frameCount(); });
  Subject<int> same;
  Pairs sameFrame;
  same.AsObservable().DelayFrame(0).Subscribe([&](const int& v) {
    sameFrame.push_back({v, Time::frameCount()});
  });

  frames.BeginFrame();
  subject.OnNext(1);
  same.OnNext(7);
  frames.Update();
  frames.LateUpdate();
  frames.BeginFrame();
  subject.OnNext(2);
  subject.OnCompleted();
  frames.Update();
  frames.LateUpdate();
  frames.Step(5);
  EXPECT_EQ(seen, (Pairs{{1, 3}, {2, 4}}));
  EXPECT_EQ(endedAt, 4);
  EXPECT_EQ(sameFrame, (Pairs{{7, 1}}));
}

TEST(FrameDelays, DelayShiftsValuesOnTheEngineClock) {
  VirtualFrames frames;
  Subject<int> subject;
  Pairs seen;
  subject.AsObservable().Delay(0.1).Subscribe([&](const int& v) { seen.push_back({v, Time::frameCount()}); });
  frames.BeginFrame();
  subject.OnNext(1);
  frames.Update();
  frames.BeginFrame();
  subject.OnNext(2);
  frames.Update();
  frames.Step(10);
  // Pushed at 1/60 s and 2/60 s, so due at frames 7 and 8.
  EXPECT_EQ(seen, (Pairs{{1, 7}, {2, 8}}));
}

TEST(FrameDelays, DisposingADelayDropsItsPendingDeliveries) {
  VirtualFrames frames;
  Subject<int> subject;
  int calls = 0;
  Disposable d = subject.AsObservable().Delay(0.1).Subscribe([&](const int&) { ++calls; });
  subject.OnNext(1);
  subject.OnNext(2);
  EXPECT_EQ(Scheduler().TaskCount(), 2u);
  d.Dispose();
  EXPECT_EQ(Scheduler().TaskCount(), 0u);
  EXPECT_FALSE(subject.HasObservers());
  frames.Step(10);
  EXPECT_EQ(calls, 0);
}

TEST(Scheduler, AThrowingActionIsLoggedAndThePassGoesOn) {
  VirtualFrames frames;
  int after = 0;
  Observables::EveryUpdate().Subscribe([](const std::int64_t&) { throw std::runtime_error("bad tick"); });
  Observables::EveryUpdate().Subscribe([&](const std::int64_t&) { ++after; });
  frames.Step(2);
  EXPECT_EQ(after, 2);
  EXPECT_EQ(frames.errors, (std::vector<std::string>{"bad tick", "bad tick"}));
}

TEST(Scheduler, RunningAPassFromInsideAPassIsRefused) {
  VirtualFrames frames;
  Observables::EveryUpdate().First().Subscribe([](const std::int64_t&) { Scheduler().RunLateUpdate(); });
  frames.Step(1);
  EXPECT_EQ(frames.errors, (std::vector<std::string>{"FrameScheduler pass already running"}));
}

TEST(Scheduler, ResetDropsEverythingAlsoFromInsideAPass) {
  VirtualFrames frames;
  int later = 0;
  FrameLog<Unit> timer;
  timer.Watch(Observables::Timer(0.02));
  Observables::EveryUpdate().Subscribe([](const std::int64_t&) { Scheduler().Reset(); });
  Observables::EveryUpdate().Subscribe([&](const std::int64_t&) { ++later; });
  frames.Step(3);
  EXPECT_TRUE(timer.at.empty());
  EXPECT_EQ(later, 0);
  EXPECT_EQ(Scheduler().TaskCount(), 0u);
}

// New tasks take the memory of freed ones, but never of one a handle still
// holds: a handle kept after its task ended stays ended, and disposing it
// ends none of the work scheduled after it.
TEST(Scheduler, AHandleKeptAfterItsTaskEndedStaysEndedWhileNewWorkRuns) {
  VirtualFrames frames;
  int runs = 0;
  Disposable kept = Scheduler().ScheduleFrames(0, [&] { ++runs; });
  for (int i = 0; i < 3; ++i) Scheduler().ScheduleFrames(0, [&] { ++runs; });
  frames.Step(1);
  EXPECT_EQ(runs, 4);
  EXPECT_TRUE(kept.IsDisposed());
  int later = 0;
  std::vector<Disposable> next;
  for (int i = 0; i < 5; ++i) next.push_back(Scheduler().ScheduleFrames(1, [&] { ++later; }));
  EXPECT_TRUE(kept.IsDisposed());
  kept.Dispose();
  for (const Disposable& d : next) EXPECT_FALSE(d.IsDisposed());
  frames.Step(2);
  EXPECT_EQ(later, 5);
  EXPECT_EQ(Scheduler().TaskCount(), 0u);
}

// An action is kept in its task when it fits, on the heap when not; either
// way it runs once and lets go of its captures when it ends or is disposed.
TEST(Scheduler, AnActionOfAnySizeRunsOnceAndLetsGoOfItsCaptures) {
  struct Case {
    const char* name;
    bool disposeFirst;
  };
  for (Case c : {Case{"run", false}, Case{"disposed", true}}) {
    SCOPED_TRACE(c.name);
    VirtualFrames frames;
    auto token = std::make_shared<int>(0);
    std::array<char, FrameScheduler::kActionCapacity * 2> wide{};
    auto small = [token] { ++*token; };
    auto large = [token, wide] { *token += 1 + wide[0]; };
    static_assert(FrameScheduler::Action::FitsInside<decltype(small)>());
    static_assert(!FrameScheduler::Action::FitsInside<decltype(large)>());
    Disposable a = Scheduler().ScheduleFrames(0, small);
    Disposable b = Scheduler().ScheduleFrames(0, large);
    EXPECT_EQ(token.use_count(), 5);  // the two lambdas here and their copies in the tasks
    if (c.disposeFirst) {
      a.Dispose();
      b.Dispose();
    }
    frames.Step(3);
    EXPECT_EQ(*token, c.disposeFirst ? 0 : 2);
    EXPECT_EQ(token.use_count(), 3);
  }
}
