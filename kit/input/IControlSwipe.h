#pragma once
#include "engine/math/Math.h"
#include "engine/rx/Observable.h"

namespace Quenvar::Sdk::Control {

/// Finished swipes.
class IControlSwipe {
 public:
  /// One finished swipe.
  struct Swipe {
    /// Release point − press point, in screen pixels.
    engine::Vector2 direction{0, 0};

    float SqrMagnitude() const { return direction.x * direction.x + direction.y * direction.y; }
    /// No swipe: direction (0, 0).
    static Swipe Empty() { return Swipe{}; }
    friend bool operator==(const Swipe&, const Swipe&) = default;
  };

  virtual ~IControlSwipe() = default;
  /// The last swipe, replayed to a new subscriber (`Empty` at first).
  virtual engine::rx::Observable<Swipe> Observable() = 0;
};

}  // namespace Quenvar::Sdk::Control
