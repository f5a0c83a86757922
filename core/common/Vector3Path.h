#pragma once
#include <memory>
#include <vector>

#include "engine/math/Math.h"

/// A polyline of points sampled by percent, flattened onto z = 0. It shares
/// the caller's point array rather than copying it, so later edits of the
/// array show through.
class Vector3Path {
 public:
  using Points = std::shared_ptr<std::vector<engine::Vector3>>;

  explicit Vector3Path(Points path) : _path(std::move(path)) {}

  /// A new path over a new empty array on every call.
  static Vector3Path Empty() { return Vector3Path(std::make_shared<std::vector<engine::Vector3>>()); }

  /// The shared point array itself.
  const Points& ToList() const { return _path; }

  /// The point at `percent` (clamped to [0, 1]) of the way from the first
  /// point to the last, each segment an equal share; z is always 0. Throws
  /// engine::IndexOutOfRangeException on a path without points or for a NaN
  /// percent, engine::NullReferenceException without an array.
  engine::Vector3 GetPosition(float percent) const;

 private:
  Points _path;
};
