#pragma once
#include <cstdint>

#include "engine/assets/FieldVisitor.h"

namespace Quenvar::SDK {

/// How many of how many: the value behind every progress display.
struct Progression {
  std::int32_t Total = 0;
  std::int32_t Current = 0;

  constexpr Progression() = default;
  constexpr Progression(std::int32_t total, std::int32_t unlockCount) : Total(total), Current(unlockCount) {}

  constexpr bool Done() const { return Current >= Total; }
  /// Unguarded: a total of 0 gives an infinite or undefined value.
  float Percent() const { return static_cast<float>(Current) / static_cast<float>(Total); }
  static constexpr Progression Zero() { return {0, 0}; }
  friend constexpr bool operator==(const Progression&, const Progression&) = default;
};

/// When a progress display animates a change.
enum class ProgressionAnimation : std::int32_t {
  None = 0,        ///< always show at once
  OnlyBigger = 1,  ///< animate growth, show decreases at once
};

/// A display's animation settings (scene data; all zero by default).
struct ProgressionAnimationConfig {
  ProgressionAnimation animation = ProgressionAnimation::None;
  float durationSec = 0;  ///< engine-clock seconds of the animation
  float delaySec = 0;     ///< wait before the animation starts

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "animation", animation);
    engine::Field(v, "durationSec", durationSec);
    engine::Field(v, "delaySec", delaySec);
  }
};

/// A view of a `Progression` (fill, slider, radial sprite, text).
class IProgressionRenderer {
 public:
  virtual ~IProgressionRenderer() = default;
  /// Shows a new value; the display decides whether to animate toward it.
  virtual void SetProgression(Progression p) = 0;
  /// Shows a change from `start` to `end` (animated where the display can).
  virtual void SetProgression(Progression start, Progression end) = 0;
};

}  // namespace Quenvar::SDK
