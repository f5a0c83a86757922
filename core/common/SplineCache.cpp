/*
 * Trades a one-time sampling pass for cheap pose lookups. SetSpline fills two parallel tables,
 * poses and their percents, and Evaluate finds the interval for a percent by multiplication and
 * blends the poses at its ends. The projection calls go to the live spline instead and share
 * _splineSample as their output, so after the spline changes they can disagree with the tables
 * until SetSpline runs again.
 */
#include "core/common/SplineCache.h"

#include <cmath>
#include <cstddef>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

SplineCache::SplineCache(engine::SplineComputer& spline, std::int32_t sample) : _sample(sample) {
  SetSpline(spline);
}

void SplineCache::SetSpline(engine::SplineComputer& spline) {
  _sc = engine::Handle<engine::SplineComputer>(spline);
  _splineSample = engine::SplineSample{};
  spline.Rebuild();
  _length = spline.CalculateLength(0.0, 1.0);
  if (_sample < 0) throw engine::OverflowException("Arithmetic operation resulted in an overflow.");

  // One entry more than there are intervals: with _sample 4 they stand at 0, 0.25, 0.5, 0.75 and
  // 1. With _sample 0 only the end pose is stored.
  std::size_t entries = static_cast<std::size_t>(_sample) + 1;
  _info.assign(entries, SplineInfo{});
  _percents.assign(entries, 0.0);
  engine::SplineSample s;
  for (std::int32_t i = 0; i < _sample; ++i) {
    double p = (1.0 / _sample) * i;
    spline.Evaluate(p, s);
    _info[static_cast<std::size_t>(i)] = SplineInfo(s.position, s.rotation);
    _percents[static_cast<std::size_t>(i)] = p;
  }
  spline.Evaluate(1.0, s);
  _info.back() = SplineInfo(s.position, s.rotation);
  _percents.back() = 1.0;
}

SplineInfo SplineCache::Evaluate(double percent) const {
  // A NaN percent has no table index.
  if (std::isnan(percent))
    throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  percent = percent < 0.0 ? 0.0 : (percent > 1.0 ? 1.0 : percent);
  auto i = static_cast<std::int32_t>(percent * _sample);
  // Percent 1 lands here, as does any percent when _sample is 0. Without this return, at + 1 would
  // read past the tables.
  if (i == _sample) return _info.back();
  auto at = static_cast<std::size_t>(i);
  double q0 = _percents[at], q1 = _percents[at + 1];
  // With _sample 4 and percent 0.3, i is 1, q0 is 0.25 and q1 is 0.5, so t is 0.2. The index and
  // the stored percents are rounded separately, hence the clamp.
  float t = engine::math::Clamp01(static_cast<float>((percent - q0) / (q1 - q0)));
  const SplineInfo& a = _info[at];
  const SplineInfo& b = _info[at + 1];
  return SplineInfo(a.Position + (b.Position - a.Position) * t,
                    engine::math::Nlerp(a.Rotation, b.Rotation, t));
}

engine::Vector3 SplineCache::Position(double percent) const { return Evaluate(percent).Position; }

engine::Quaternion SplineCache::Rotation(double percent) const { return Evaluate(percent).Rotation; }

double SplineCache::DistanceToPercent(float distance) const {
  return static_cast<double>(distance / _length);
}

void SplineCache::Project(engine::Vector3 point) { _sc->Project(_splineSample, point, 0.0, 1.0, 4); }

engine::Vector3 SplineCache::GetClosestPosition(engine::Vector3 hitPosition) {
  Project(hitPosition);
  return _splineSample.position;
}

double SplineCache::WorldPositionToPercentPosition(engine::Vector3 hitPosition) {
  Project(hitPosition);
  return _splineSample.percent;
}

}  // namespace Quenvar::SDK
