#pragma once
#include <cstdint>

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

}  // namespace Quenvar::SDK
