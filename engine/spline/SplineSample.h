#pragma once
#include "engine/math/Math.h"

namespace engine {

/// The spline at one percent, in world space.
struct SplineSample {
  Vector3 position{0, 0, 0};
  /// Unit direction of travel (+percent); +y when the spline has no extent.
  Vector3 forward{0, 1, 0};
  /// Unit up, interpolated from the point normals.
  Vector3 up{0, 0, -1};
  /// Interpolated point size.
  float size = 1;
  Color color = Color::White();
  /// Where on the spline, in [0, 1].
  double percent = 0;
  /// Looks along `forward` with `up` as close to `up` as possible.
  Quaternion rotation{1, 0, 0, 0};

  /// Unit vector to the right of travel, seen from the side `up` points to.
  Vector3 right() const;
};

inline Vector3 SplineSample::right() const {
  Vector3 r = glm::cross(up, forward);
  float len = glm::length(r);
  return len > math::kEpsilon ? r / len : Vector3(1, 0, 0);
}

}  // namespace engine
