#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "kit/ui/UITweenScaleFunction.h"

namespace Quenvar::Game {

/// A double-precision curve as a 32-bit integer: truncated toward zero and
/// saturated to the 32-bit range (NaN gives 0), never undefined.
inline std::int32_t TruncateToInt32(double v) {
  if (std::isnan(v)) return 0;
  if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
  if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(v);
}

/// The exponential curve of upgrade prices and coins per kill.
struct IdleMathExpo {
  double initial = 0;
  double coefficient = 0;
  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "initial", initial, 0.0, 1e9);
    engine::Field(v, "coefficient", coefficient, 0.0, 100.0);
  }
  double GetVal(std::int32_t level) const { return initial * std::pow(coefficient, level); }
};

/// A bounded, eased value over levels (no component uses it).
struct IdleMathBound {
  float start = 0;
  float end = 0;
  ::Quenvar::SDK::UITweenScaleFunction tween = ::Quenvar::SDK::UITweenScaleFunction::Linear;
  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "start", start);
    engine::Field(v, "end", end);
    engine::Field(v, "tween", tween);
  }
  float GetVal(std::int32_t level, std::int32_t maxLevel) const {
    float t = static_cast<float>(level) / static_cast<float>(maxLevel);
    return start + (end - start) * engine::math::Clamp01(::Quenvar::SDK::UITweenScaleFunctionConversion::Apply(tween)(t));
  }
};

}  // namespace Quenvar::Game
