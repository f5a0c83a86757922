#pragma once
#include <cstdint>

namespace Quenvar::SDK {

/// Seeded PCG32 generator (XSH-RR output). Each gameplay user owns one with
/// its own fixed seed and increment, so its sequence depends only on those
/// two values and the number of draws. Allocates nothing.
class PCGHash {
 public:
  /// Takes state and increment unchanged: no seeding step, the increment is
  /// not forced odd.
  PCGHash(std::uint64_t seed, std::uint64_t increment) : _state(seed), _increment(increment) {}

  /// Steps the state and returns the output of the state before the step.
  std::uint32_t Next();

  /// A value in [minValue, maxValue], both ends included (with modulo bias).
  /// Equal bounds return maxValue without drawing. Throws
  /// engine::ArgumentException "minValue must be less than maxValue" when
  /// maxValue < minValue, leaving the state unchanged.
  int Range(int minValue, int maxValue);

  /// A value in [minValue, maxValue]: Next() scaled by 1 / 4294967295, so both
  /// ends are reachable. Bounds closer than 0.001 return minValue without
  /// drawing; otherwise minValue >= maxValue throws engine::ArgumentException
  /// "minValue must be less than maxValue".
  float Range(float minValue, float maxValue);

 private:
  std::uint64_t _state;
  std::uint64_t _increment;
};

}  // namespace Quenvar::SDK
