#pragma once
#include "engine/math/Math.h"

namespace Quenvar::SDK {

class MathExtensions {
 public:
  MathExtensions() = delete;

  /// `start` + (`end` − `start`) × `t` in double precision, `t` clamped to
  /// [0, 1] in single precision first.
  static double Lerp(double start, double end, float t) {
    return start + (end - start) * static_cast<double>(engine::math::Clamp01(t));
  }
};

}  // namespace Quenvar::SDK
