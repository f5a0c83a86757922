#pragma once
#include "engine/math/Math.h"

namespace Quenvar::SDK {

/// One report of a pan gesture.
struct TouchPan {
  /// True for the first report of a pan, whose distance is (0, 0).
  bool isStart = false;
  /// Offset of the finger from the press point, in screen pixels.
  engine::Vector2 distance{0, 0};

  TouchPan() = default;
  TouchPan(bool isStart_, engine::Vector2 distance_) : isStart(isStart_), distance(distance_) {}
  friend bool operator==(const TouchPan&, const TouchPan&) = default;
};

}  // namespace Quenvar::SDK
