#pragma once
#include "engine/math/Ray.h"
#include "engine/rx/Observable.h"
#include "kit/input/QvTouchState.h"
#include "kit/input/TouchPan.h"

namespace Quenvar::SDK {

/// Splits a stream of touch samples into taps (camera rays) and pans.
class ITouchEvent {
 public:
  virtual ~ITouchEvent() = default;
  /// Follows `observable` from now on: ends the previous subscription,
  /// empties both streams, then subscribes.
  virtual void SetTouchObserver(engine::rx::Observable<QvTouchState> observable) = 0;
  /// The camera ray of each tap. A subscriber receives the last tap's ray at
  /// once when there is one and rays are not paused; nothing is delivered
  /// while paused.
  virtual engine::rx::Observable<engine::Ray> ObservableTouchRay() = 0;
  /// The pan reports; a subscriber receives the last one at once.
  virtual engine::rx::Observable<TouchPan> ObservablePan() = 0;
  /// Pauses (true) or resumes (false) the delivery of tap rays.
  virtual void PauseRay(bool b) = 0;
};

}  // namespace Quenvar::SDK
