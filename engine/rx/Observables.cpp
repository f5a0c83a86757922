#include "engine/rx/Observables.h"

#include "engine/rx/FrameScheduler.h"
#include "engine/time/Time.h"

namespace engine::rx::Observables {
namespace {

/// A stream whose subscription is a sink fed by one scheduler task; the task
/// holds a link, so a scheduler reset ends the chain below it.
template <class T, class ScheduleFn>
Observable<T> Scheduled(ScheduleFn schedule) {
  return Observable<T>::Create([schedule](Observer<T> o) {
    auto sink = std::make_shared<detail::Sink<T>>(std::move(o));
    sink->Attach(schedule(detail::LinkTo(sink)));
    return Disposable(sink);
  });
}

Observable<Unit> OneShot(std::function<Disposable(FrameScheduler::Action)> schedule) {
  return Scheduled<Unit>([schedule](const auto& sink) {
    return schedule([sink] {
      sink->Next(Unit{});
      sink->Complete();
    });
  });
}

Observable<std::int64_t> FrameCounts(Disposable (FrameScheduler::*every)(FrameScheduler::Action)) {
  return Scheduled<std::int64_t>([every](const auto& sink) {
    return (FrameScheduler::Current().*every)([sink] { sink->Next(Time::frameCount()); });
  });
}

}  // namespace

Observable<Unit> Timer(double seconds, bool ignoreTimeScale) {
  return OneShot([seconds, ignoreTimeScale](FrameScheduler::Action fire) {
    return FrameScheduler::Current().ScheduleAfter(seconds, std::move(fire), ignoreTimeScale);
  });
}

Observable<std::int64_t> Timer(double due, double period, bool ignoreTimeScale) {
  return Scheduled<std::int64_t>([due, period, ignoreTimeScale](const auto& sink) {
    return FrameScheduler::Current().SchedulePeriodic(
        due, period, [sink, n = std::int64_t{0}]() mutable { sink->Next(n++); }, ignoreTimeScale);
  });
}

Observable<std::int64_t> Interval(double period, bool ignoreTimeScale) {
  return Timer(period, period, ignoreTimeScale);
}

Observable<std::int64_t> EveryUpdate() { return FrameCounts(&FrameScheduler::EveryUpdate); }
Observable<std::int64_t> EveryFixedUpdate() { return FrameCounts(&FrameScheduler::EveryFixedStep); }
Observable<std::int64_t> EveryLateUpdate() { return FrameCounts(&FrameScheduler::EveryLateUpdate); }

Observable<Unit> NextFrame() { return TimerFrame(1); }

Observable<Unit> TimerFrame(int frames) {
  return OneShot([frames](FrameScheduler::Action fire) {
    return FrameScheduler::Current().ScheduleFrames(frames, std::move(fire));
  });
}

}  // namespace engine::rx::Observables
