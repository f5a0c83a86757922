#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/spline/SplineUser.h"

namespace engine {

/// Line output: the spline as a polyline of its samples, for a renderer to
/// draw while this component is enabled. A disabled renderer keeps its last
/// line and stops following the spline.
class SplineRenderer : public SplineUser {
 public:
  /// Line width in world units at size 1.
  float width = 1;
  /// Tint multiplied with the point colours.
  Color color = Color::White();

  void Visit(FieldVisitor& v) override;

  /// World positions of the samples of the last build.
  const std::vector<Vector3>& positions() const { return positions_; }
  /// Line width at each position (`width` × sample size).
  const std::vector<float>& widths() const { return widths_; }
  /// Colour at each position (`color` × sample colour).
  const std::vector<Color>& colors() const { return colors_; }

 protected:
  void Build(const SplineComputer& source) override;

 private:
  std::vector<Vector3> positions_;
  std::vector<float> widths_;
  std::vector<Color> colors_;
};

}  // namespace engine
