/*
 * Produces a repeatable number sequence in which each range call consumes at most one draw.
 */
#include "core/common/PCGHash.h"

#include <bit>
#include <cmath>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
constexpr const char* kBadRange = "minValue must be less than maxValue";
}  // namespace

std::uint32_t PCGHash::Next() {
  const std::uint64_t old = _state;
  _state = old * kMultiplier + _increment;
  // Folds the high bits down and keeps the low 32 bits of the shifted result; the top five bits, 0
  // to 31, then choose the rotation.
  const auto x = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  const auto r = static_cast<int>(old >> 59u);
  return std::rotr(x, r);
}

int PCGHash::Range(int minValue, int maxValue) {
  if (maxValue == minValue) return maxValue;
  if (maxValue < minValue) throw engine::ArgumentException(kBadRange);
  // Unsigned wrap-around makes the span exact for every ordered pair; only
  // the full 32-bit range wraps to 0.
  const std::uint32_t span = static_cast<std::uint32_t>(maxValue) - static_cast<std::uint32_t>(minValue) + 1u;
  const std::uint32_t v = Next();
  // For Range(-2, 3) the span is 6, so a draw of 10 gives offset 4 and result 2.
  const std::uint32_t offset = span == 0u ? v : v % span;
  return static_cast<int>(static_cast<std::uint32_t>(minValue) + offset);
}

float PCGHash::Range(float minValue, float maxValue) {
  // Comes before the order check, so bounds reversed by less than 0.001 return minValue instead of
  // throwing.
  if (std::fabs(minValue - maxValue) < 0.001f) return minValue;
  if (minValue >= maxValue) throw engine::ArgumentException(kBadRange);
  const std::uint32_t v = Next();
  const float difference = maxValue - minValue;
  return static_cast<float>(static_cast<double>(v) / 4294967295.0 * static_cast<double>(difference) +
                            static_cast<double>(minValue));
}

}  // namespace Quenvar::SDK
