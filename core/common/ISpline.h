#pragma once
#include "core/common/SplineInfo.h"
#include "engine/math/Math.h"

namespace Quenvar::SDK {

/// Gameplay's view of a spline: poses by percent along it, distances as
/// percents, and the closest point to a world point. Main thread only.
class ISpline {
 public:
  virtual ~ISpline() = default;

  /// The pose at `percent`.
  virtual SplineInfo Evaluate(double percent) const = 0;
  /// The position part of `Evaluate(percent)`.
  virtual engine::Vector3 Position(double percent) const = 0;
  /// The rotation part of `Evaluate(percent)`.
  virtual engine::Quaternion Rotation(double percent) const = 0;
  /// `distance` as a share of the full length; not clamped.
  virtual double DistanceToPercent(float distance) const = 0;
  /// The point of the live spline closest to `hitPosition`.
  virtual engine::Vector3 GetClosestPosition(engine::Vector3 hitPosition) = 0;
  /// The percent of the point of the live spline closest to `hitPosition`.
  virtual double WorldPositionToPercentPosition(engine::Vector3 hitPosition) = 0;
  /// The full length (the name is kept as the framework spells it).
  virtual float Lenght() const = 0;
};

}  // namespace Quenvar::SDK
