#pragma once
#include <cstdint>

#include "engine/assets/EnumValues.h"

namespace Quenvar::SDK {

/// Easing curves selectable in configuration.
enum class UITweenScaleFunction : std::int32_t {
  Linear = 0,
  SineEaseIn = 1,
  SineEaseOut = 2,
  SineEaseInOut = 3,
  QuadraticEaseIn = 4,
  QuadraticEaseOut = 5,
  QuadraticEaseInOut = 6,
  CubicEaseIn = 7,
  CubicEaseOut = 8,
  CubicEaseInOut = 9,
  QuarticEaseIn = 10,
  QuarticEaseOut = 11,
  QuarticEaseInOut = 12,
  QuinticEaseIn = 13,
  QuinticEaseOut = 14,
  QuinticEaseInOut = 15,
};

/// A curve from progress (0 to 1) to eased progress; not clamped outside [0, 1].
using EaseFunction = float (*)(float);

class UITweenScaleFunctionConversion {
 public:
  /// The curve of a configured value; any value outside 1..15 is `Linear`.
  static EaseFunction Apply(UITweenScaleFunction scaleFunction);
};

}  // namespace Quenvar::SDK

template <>
struct engine::EnumValues<::Quenvar::SDK::UITweenScaleFunction> {
  static constexpr ::Quenvar::SDK::UITweenScaleFunction values[] = {
      ::Quenvar::SDK::UITweenScaleFunction::Linear,
      ::Quenvar::SDK::UITweenScaleFunction::SineEaseIn,
      ::Quenvar::SDK::UITweenScaleFunction::SineEaseOut,
      ::Quenvar::SDK::UITweenScaleFunction::SineEaseInOut,
      ::Quenvar::SDK::UITweenScaleFunction::QuadraticEaseIn,
      ::Quenvar::SDK::UITweenScaleFunction::QuadraticEaseOut,
      ::Quenvar::SDK::UITweenScaleFunction::QuadraticEaseInOut,
      ::Quenvar::SDK::UITweenScaleFunction::CubicEaseIn,
      ::Quenvar::SDK::UITweenScaleFunction::CubicEaseOut,
      ::Quenvar::SDK::UITweenScaleFunction::CubicEaseInOut,
      ::Quenvar::SDK::UITweenScaleFunction::QuarticEaseIn,
      ::Quenvar::SDK::UITweenScaleFunction::QuarticEaseOut,
      ::Quenvar::SDK::UITweenScaleFunction::QuarticEaseInOut,
      ::Quenvar::SDK::UITweenScaleFunction::QuinticEaseIn,
      ::Quenvar::SDK::UITweenScaleFunction::QuinticEaseOut,
      ::Quenvar::SDK::UITweenScaleFunction::QuinticEaseInOut};
};
