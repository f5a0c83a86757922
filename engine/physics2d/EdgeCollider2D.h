#pragma once
#include <vector>

#include "engine/physics2d/Collider2D.h"

namespace engine {

/// An open polyline through `points` (local space, shifted by `offset`),
/// solid on both sides. Consecutive points closer than `kMinPointDistance`
/// count as one.
class EdgeCollider2D final : public Collider2D {
 public:
  /// Points closer than this (world units) are the same point to the physics.
  static constexpr float kMinPointDistance = 0.005f;

  const std::vector<Vector2>& points() const { return points_; }
  /// Replaces the polyline. Throws ArgumentException, keeping the old points,
  /// when fewer than two distinct points are given.
  void setPoints(std::vector<Vector2> points);
  int pointCount() const { return static_cast<int>(points_.size()); }

  /// Throws ArgumentException when a loaded polyline has fewer than two distinct points.
  void Visit(FieldVisitor& v) override;
  void EmitShapes(detail::ShapeSink2D& sink) const override;

 private:
  static void Check(const std::vector<Vector2>& points);
  std::vector<Vector2> points_{{-0.5f, 0.f}, {0.5f, 0.f}};
};

}  // namespace engine
