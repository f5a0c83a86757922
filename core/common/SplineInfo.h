#pragma once
#include "engine/math/Math.h"

namespace Quenvar::SDK {

/// One sampled pose of a spline, in world space.
struct SplineInfo {
  /// World position of the pose.
  engine::Vector3 Position{0, 0, 0};
  /// Looks along the spline with its up as the pose's up.
  engine::Quaternion Rotation{1, 0, 0, 0};

  SplineInfo() = default;
  SplineInfo(engine::Vector3 position, engine::Quaternion rotation)
      : Position(position), Rotation(rotation) {}
  friend bool operator==(const SplineInfo&, const SplineInfo&) = default;
};

}  // namespace Quenvar::SDK
