#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace Quenvar::Game {

/// A 2-D polyline read by percent, from its last point (0) to its first (1).
class Vector2Path {
 public:
  explicit Vector2Path(std::vector<engine::Vector2> path);

  /// The stored points themselves.
  const std::vector<engine::Vector2>& ToList() const { return _path; }
  /// The point at `percent` (clamped to [0, 1]) of the way from the last
  /// point to the first, linear between neighbours. Throws
  /// engine::IndexOutOfRangeException for an empty path.
  engine::Vector2 GetPosition(float percent) const;

 private:
  std::vector<engine::Vector2> _path;
  float _percentIndex;
};

}  // namespace Quenvar::Game
