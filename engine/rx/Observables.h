#pragma once
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/Unit.h"
#include "engine/rx/detail/Sink.h"

/// Stream factories. The clock-driven ones run on `FrameScheduler::Current()`
/// and are cold: each subscription starts its own clock.
namespace engine::rx::Observables {

/// One `Unit` in the update pass `seconds` after subscribing (engine clock,
/// unscaled when `ignoreTimeScale`), then completes.
Observable<Unit> Timer(double seconds, bool ignoreTimeScale = false);
/// 0, 1, 2, ... : the first `due` seconds after subscribing, then every
/// `period` seconds (at most one per frame). Never completes.
Observable<std::int64_t> Timer(double due, double period, bool ignoreTimeScale = false);
/// 0, 1, 2, ... every `period` seconds (at most one per frame). Never completes.
Observable<std::int64_t> Interval(double period, bool ignoreTimeScale = false);
/// `Time::frameCount()` in every update pass.
Observable<std::int64_t> EveryUpdate();
/// `Time::frameCount()` in every fixed-step pass.
Observable<std::int64_t> EveryFixedUpdate();
/// `Time::frameCount()` in every after-frame pass.
Observable<std::int64_t> EveryLateUpdate();
/// One `Unit` in the next frame's update pass, then completes.
Observable<Unit> NextFrame();
/// One `Unit` in the update pass `frames` frames from now (0: this frame's
/// pass when still to come, else the next), then completes.
Observable<Unit> TimerFrame(int frames);

/// `value` during `Subscribe`, then completes.
template <class T>
Observable<T> Return(T value) {
  return Observable<T>::Create([value](Observer<T> o) {
    auto sink = std::make_shared<detail::Sink<T>>(std::move(o));
    sink->Next(value);
    sink->Complete();
    return Disposable(sink);
  });
}

/// Completes during `Subscribe`, without a value.
template <class T>
Observable<T> Empty() {
  return Observable<T>::Create([](Observer<T> o) {
    auto sink = std::make_shared<detail::Sink<T>>(std::move(o));
    sink->Complete();
    return Disposable(sink);
  });
}

}  // namespace engine::rx::Observables
