#pragma once
#include <cstdint>
#include <vector>

#include "engine/assets/EnumValues.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplinePoint.h"
#include "engine/spline/SplineSample.h"

namespace engine {

class SplineUser;

/// How a spline passes through its control points.
enum class SplineType : std::int32_t {
  CatmullRom = 0,  ///< smooth, through every point
  Linear = 1,      ///< straight segments between points
  Bezier = 2,      ///< cubic segments shaped by each point's handles
};

/// Which coordinates the control points are given in.
enum class SplineSpace : std::int32_t {
  World = 0,  ///< points are world positions; the transform is ignored
  Local = 1,  ///< points are relative to the object's transform
};

template <>
struct EnumValues<SplineType> {
  static constexpr SplineType values[] = {SplineType::CatmullRom, SplineType::Linear, SplineType::Bezier};
};
template <>
struct EnumValues<SplineSpace> {
  static constexpr SplineSpace values[] = {SplineSpace::World, SplineSpace::Local};
};

/// An editable spline through control points, sampled at `Rebuild`.
///
/// A percent in [0, 1] is the curve parameter: each segment between two
/// neighbouring points takes an equal share of it, whatever its length.
/// Every query sees the spline as it was at the last `Rebuild` (Awake runs
/// one); point edits only mark it dirty. `Rebuild` also updates every
/// enabled `SplineUser` (line and mesh outputs) attached to it.
class SplineComputer : public Component {
 public:
  /// Stored as "splineType" in files (the key "type" names the component).
  SplineType type = SplineType::CatmullRom;
  /// The last point joins the first; percent 1 is back at point 0.
  bool closed = false;
  SplineSpace space = SplineSpace::World;
  /// Samples per segment; at least 1.
  std::int32_t sampleRate = 10;

  /// Fields in files: splineType, closed, space, sampleRate, points.
  void Visit(FieldVisitor& v) override;
  /// Builds the loaded points once.
  void Awake() override;

  /// Number of control points.
  int pointCount() const { return static_cast<int>(points_.size()); }
  /// Control point `index` in `in` space. Throws IndexOutOfRangeException
  /// outside [0, pointCount).
  SplinePoint GetPoint(int index, SplineSpace in = SplineSpace::World) const;
  /// Sets point `index`, given in `in` space; `index` == pointCount appends.
  /// Throws IndexOutOfRangeException outside [0, pointCount].
  void SetPoint(int index, const SplinePoint& point, SplineSpace in = SplineSpace::World);
  /// Replaces every point (given in `in` space).
  void SetPoints(const std::vector<SplinePoint>& points, SplineSpace in = SplineSpace::World);
  /// True after an edit that no `Rebuild` has taken in yet.
  bool IsDirty() const { return dirty_; }

  /// Samples the points now and updates the attached outputs. Throws
  /// ArgumentOutOfRangeException when `sampleRate` is below 1.
  void Rebuild();

  /// Samples of the last rebuild, evenly spaced in percent: `sampleRate`
  /// per segment plus the end (a single point gives one, none gives none).
  const std::vector<SplineSample>& samples() const { return samples_; }
  int sampleCount() const { return static_cast<int>(samples_.size()); }

  /// The spline at `percent` (clamped to [0, 1]); allocates nothing.
  /// Throws InvalidOperationException when the spline has no points.
  void Evaluate(double percent, SplineSample& result) const;
  /// The same, returned by value.
  SplineSample Evaluate(double percent) const;
  /// Only the position at `percent`; cheaper than a full sample.
  Vector3 EvaluatePosition(double percent) const;

  /// Length along the samples between two percents (clamped; either order).
  /// 0 with fewer than two samples.
  float CalculateLength(double from = 0.0, double to = 1.0) const;

  /// Fills `result` with the spline's point closest to `point` between the
  /// percents `from` and `to`: the nearest spot on the sample polyline,
  /// refined on the curve `subdivisions` times. Throws
  /// InvalidOperationException when the spline has no points.
  void Project(SplineSample& result, Vector3 point, double from = 0.0, double to = 1.0,
               int subdivisions = 4) const;

 private:
  friend class SplineUser;
  void AddUser(SplineUser& user);
  void RemoveUser(const SplineUser& user);

  SplinePoint ToWorld(const SplinePoint& p) const;
  SplinePoint ToLocal(const SplinePoint& p) const;
  int SegmentCount() const;
  /// Index of a neighbour of point i, wrapped (closed) or clamped (open).
  int Neighbour(int i) const;
  Vector3 SegmentPosition(int seg, float t, Vector3* derivative) const;
  double Clamp01(double percent) const;

  std::vector<SplinePoint> points_;       // in `space`
  std::vector<SplinePoint> worldPoints_;  // as of the last rebuild
  std::vector<SplineSample> samples_;
  std::vector<float> distances_;  // distance along the samples to each sample
  std::vector<Handle<SplineUser>> users_;
  bool dirty_ = true;
};

}  // namespace engine
