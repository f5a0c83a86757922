#pragma once
#include "engine/rx/Observable.h"

namespace Quenvar::Sdk::Control::ControlSlide {

/// A value driven by horizontal drags.
class IControlSlide {
 public:
  virtual ~IControlSlide() = default;
  /// The value, replayed to a new subscriber (0 at first).
  virtual engine::rx::Observable<float> Observable() = 0;
};

}  // namespace Quenvar::Sdk::Control::ControlSlide
