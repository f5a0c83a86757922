#pragma once
#include "core/common/ISpline.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplineComputer.h"

namespace Quenvar::SDK {

/// An `ISpline` that asks the live spline every time: evaluations follow
/// the spline's own percent rules, and the length is measured at each read.
/// A destroyed spline makes every call throw engine::NullReferenceException.
class SimpleSpline : public ISpline {
 public:
  explicit SimpleSpline(engine::SplineComputer& spline) : _sc(spline) {}

  SplineInfo Evaluate(double percent) const override;
  engine::Vector3 Position(double percent) const override;
  engine::Quaternion Rotation(double percent) const override;
  double DistanceToPercent(float distance) const override;
  engine::Vector3 GetClosestPosition(engine::Vector3 hitPosition) override;
  double WorldPositionToPercentPosition(engine::Vector3 hitPosition) override;
  float Lenght() const override;

 private:
  engine::Handle<engine::SplineComputer> _sc;
  engine::SplineSample _splineSample;
};

}  // namespace Quenvar::SDK
