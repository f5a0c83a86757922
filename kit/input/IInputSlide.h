#pragma once
#include "engine/rx/Observable.h"
#include "kit/input/InputSlideState.h"

namespace Quenvar::SDK {

/// Horizontal slides of the touch and left-button gestures.
class IInputSlide {
 public:
  virtual ~IInputSlide() = default;
  /// The last-value stream of slide samples; it starts at {0, true, 0}.
  virtual engine::rx::Observable<InputSlideState> GetObservable() = 0;
};

}  // namespace Quenvar::SDK
