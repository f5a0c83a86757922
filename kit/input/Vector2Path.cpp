/*
 * Interpolates a position along a polyline, giving each segment an equal share of the percent
 * whatever its length.
 */
#include "kit/input/Vector2Path.h"

#include <algorithm>
#include <cmath>

#include "engine/Exceptions.h"

namespace Quenvar::Game {

Vector2Path::Vector2Path(std::vector<engine::Vector2> path)
    : _path(std::move(path)), _percentIndex(1.f / static_cast<float>(_path.size())) {}

engine::Vector2 Vector2Path::GetPosition(float percent) const {
  if (_path.empty()) throw engine::IndexOutOfRangeException("position on an empty path");
  int n = static_cast<int>(_path.size());
  // Inverted so that 0 is the last point: with 5 points, 0.25 gives t = 3, the fourth point.
  float t = (1.f - engine::math::Clamp01(percent)) * static_cast<float>(n - 1);
  int i = static_cast<int>(std::floor(t));
  // At percent 0, i is already the last index.
  int j = std::min(i + 1, n - 1);
  const engine::Vector2& a = _path[static_cast<std::size_t>(i)];
  const engine::Vector2& b = _path[static_cast<std::size_t>(j)];
  return a + (b - a) * engine::math::Clamp01(t - static_cast<float>(i));
}

}  // namespace Quenvar::Game
