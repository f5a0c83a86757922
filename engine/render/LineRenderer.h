#pragma once
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

/// Draws a polyline as a flat ribbon facing the camera, its width and
/// colour interpolated from start to end along the points.
class LineRenderer final : public Renderer {
 public:
  /// Points of the line: world points with useWorldSpace, else local to the object.
  std::vector<Vector3> positions;
  bool useWorldSpace = true;
  /// Widths in world units at the first and the last point.
  float startWidth = 1.f;
  float endWidth = 1.f;
  Color startColor = Color::White();
  Color endColor = Color::White();

  int positionCount() const { return static_cast<int>(positions.size()); }
  /// Resizes the point list (new points at the origin).
  void setPositionCount(int count);
  /// Throws IndexOutOfRangeException outside [0, positionCount).
  void SetPosition(int index, Vector3 p);
  Vector3 GetPosition(int index) const;
  /// Sets both widths.
  void setWidth(float width) { startWidth = endWidth = width; }

  Vector3 SortPoint() const override;
  void Emit(DrawList& list) const override;
  void Visit(FieldVisitor& v) override;

 private:
  Vector3 WorldPoint(std::size_t i) const;
};

}  // namespace engine
