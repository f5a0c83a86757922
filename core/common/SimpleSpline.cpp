/*
 * Passes each query straight to the live spline behind _sc, so Position and Rotation each pay for
 * a full evaluation and keep only half of it.
 */
#include "core/common/SimpleSpline.h"

namespace Quenvar::SDK {

SplineInfo SimpleSpline::Evaluate(double percent) const {
  engine::SplineSample s = _sc->Evaluate(percent);
  return SplineInfo(s.position, s.rotation);
}

engine::Vector3 SimpleSpline::Position(double percent) const { return Evaluate(percent).Position; }

engine::Quaternion SimpleSpline::Rotation(double percent) const { return Evaluate(percent).Rotation; }

double SimpleSpline::DistanceToPercent(float distance) const {
  // The share of the full length, measured anew: distance 5 on a spline of length 20 gives 0.25.
  // Nothing clamps it.
  return static_cast<double>(distance / _sc->CalculateLength(0.0, 1.0));
}

engine::Vector3 SimpleSpline::GetClosestPosition(engine::Vector3 hitPosition) {
  _sc->Project(_splineSample, hitPosition, 0.0, 1.0, 4);
  return _splineSample.position;
}

double SimpleSpline::WorldPositionToPercentPosition(engine::Vector3 hitPosition) {
  _sc->Project(_splineSample, hitPosition, 0.0, 1.0, 4);
  return _splineSample.percent;
}

float SimpleSpline::Lenght() const { return _sc->CalculateLength(0.0, 1.0); }

}  // namespace Quenvar::SDK
