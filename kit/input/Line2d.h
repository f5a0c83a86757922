#pragma once
#include "engine/math/Math.h"

namespace Quenvar::Game {

/// A 2-D segment from `start` to `end`.
struct Line2d {
  engine::Vector2 start{0, 0};
  engine::Vector2 end{0, 0};

  Line2d() = default;
  Line2d(engine::Vector2 s, engine::Vector2 e) : start(s), end(e) {}

  /// Squared length.
  float sqrMagnitude() const;
  /// Where this segment crosses `lineB`, (0, 0) when they do not cross.
  engine::Vector2 Intersection(const Line2d& lineB) const;
  engine::Vector2 Intersection(engine::Vector2 lineBStart, engine::Vector2 lineBEnd) const;
  /// The crossing point of two segments (their ends included); (0, 0) when
  /// they are parallel or collinear, or would cross only when extended.
  static engine::Vector2 GetLineIntersection(engine::Vector2 lineAStart, engine::Vector2 lineAEnd,
                                             engine::Vector2 lineBStart, engine::Vector2 lineBEnd);
  /// `start` moved `distance` units toward `end` (not clamped to the
  /// segment); `start` itself for a segment not longer than 0.00001.
  engine::Vector2 PointAlongLine(int distance) const;
  /// True when the two directions are parallel (or a segment is a point).
  static bool GetIsParallel(engine::Vector2 lineAStart, engine::Vector2 lineAEnd, engine::Vector2 lineBStart,
                            engine::Vector2 lineBEnd);
  bool IsParallel(const Line2d& target) const;
};

}  // namespace Quenvar::Game
