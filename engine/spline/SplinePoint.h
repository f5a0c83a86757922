#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"

namespace engine {

/// One editable control point of a `SplineComputer`, in the spline's space.
struct SplinePoint {
  /// Where the spline passes (Catmull-Rom, linear, Bezier all pass here).
  Vector3 position{0, 0, 0};
  /// The spline's up at this point; samples interpolate it. Ground splines
  /// use (0, 0, −1): out of the ground, toward the camera.
  Vector3 normal{0, 0, -1};
  /// Width factor of the outputs at this point (a ribbon is `width` × size wide).
  float size = 1;
  Color color = Color::White();
  /// Bezier handles as offsets from `position`: `tangent` before the point,
  /// `tangent2` after it. Only the Bezier type reads them.
  Vector3 tangent{0, 0, 0};
  Vector3 tangent2{0, 0, 0};

  SplinePoint() = default;
  explicit SplinePoint(Vector3 p, Vector3 n = {0, 0, -1}, float s = 1, Color c = Color::White())
      : position(p), normal(n), size(s), color(c) {}

  /// Fields in files: position, normal, size, color, tangent, tangent2.
  void Visit(FieldVisitor& v) {
    Field(v, "position", position);
    Field(v, "normal", normal);
    Field(v, "size", size);
    Field(v, "color", color);
    Field(v, "tangent", tangent);
    Field(v, "tangent2", tangent2);
  }
  friend bool operator==(const SplinePoint&, const SplinePoint&) = default;
};

}  // namespace engine
