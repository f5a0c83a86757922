/*
 * Turns a percent into a point on a polyline by linear interpolation between two neighbouring
 * points, giving each segment an equal share whatever its length.
 */
#include "core/common/Vector3Path.h"

#include <algorithm>
#include <cmath>

#include "engine/Exceptions.h"

engine::Vector3 Vector3Path::GetPosition(float percent) const {
  if (!_path) throw engine::NullReferenceException("Object reference not set to an instance of an object.");
  const std::vector<engine::Vector3>& points = *_path;
  int n = static_cast<int>(points.size());
  if (n == 0 || std::isnan(percent))
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  float f = 1.f - engine::math::Clamp01(1.f - percent);
  float s = f * static_cast<float>(n - 1);
  int i = static_cast<int>(std::floor(s));
  // Five points and percent 0.625 give s 2.5, halfway from point 2 to 3. At percent 1, i is
  // already the last index, so j must stop there.
  int j = std::min(i + 1, n - 1);
  float u = engine::math::Clamp01(s - static_cast<float>(i));
  const engine::Vector3& a = points[static_cast<std::size_t>(i)];
  const engine::Vector3& b = points[static_cast<std::size_t>(j)];
  return {a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u, 0.f};
}
