#pragma once
#include <cstdint>
#include <vector>

#include "core/common/ISpline.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplineComputer.h"

namespace Quenvar::SDK {

/// An `ISpline` answered from poses sampled once at `SetSpline`: `_sample`
/// equal intervals in percent plus the end. Evaluations clamp the percent,
/// interpolate positions linearly and rotations by normalised lerp between
/// neighbouring samples, allocate nothing and never touch the spline; they
/// see it as it was at the last `SetSpline`. The projections query the live
/// spline. The spline belongs to the scene; a destroyed one makes the calls
/// that need it throw engine::NullReferenceException.
class SplineCache : public ISpline {
 public:
  /// Takes the interval count, then `SetSpline(spline)`. A negative
  /// `sample` throws engine::OverflowException.
  SplineCache(engine::SplineComputer& spline, std::int32_t sample);

  /// Rebuilds `spline` now and samples it again.
  void SetSpline(engine::SplineComputer& spline);

  /// Throws engine::IndexOutOfRangeException for a NaN percent.
  SplineInfo Evaluate(double percent) const override;
  engine::Vector3 Position(double percent) const override;
  engine::Quaternion Rotation(double percent) const override;
  double DistanceToPercent(float distance) const override;
  engine::Vector3 GetClosestPosition(engine::Vector3 hitPosition) override;
  double WorldPositionToPercentPosition(engine::Vector3 hitPosition) override;
  float Lenght() const override { return _length; }

 private:
  void Project(engine::Vector3 point);

  std::vector<SplineInfo> _info;
  std::vector<double> _percents;
  std::int32_t _sample;
  float _length = 0;
  engine::Handle<engine::SplineComputer> _sc;
  engine::SplineSample _splineSample;
};

}  // namespace Quenvar::SDK
