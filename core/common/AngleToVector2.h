#pragma once
#include <cmath>

#include "engine/math/Math.h"

namespace Quenvar::Sdk::Tools {

/// Unit directions in the XY plane from an angle counter-clockwise from +x.
class AngleToVector2 {
 public:
  AngleToVector2() = delete;

  /// (cos r, sin r) in single precision.
  static engine::Vector2 Radian(float radian) { return {std::cos(radian), std::sin(radian)}; }
  /// `Radian` of `degree` × 0.017453292 (single precision).
  static engine::Vector2 Degree(float degree) { return Radian(degree * 0.017453292f); }
};

}  // namespace Quenvar::Sdk::Tools
