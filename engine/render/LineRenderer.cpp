/*
 * Draws a line through a list of points as flat strips, two triangles per segment, spread sideways
 * across the main camera's view axis. Points are stored as given and go through the object's
 * transform when read, unless useWorldSpace is set. Width and colour blend by point index, not by
 * distance along the line.
 */
#include "engine/render/LineRenderer.h"

#include <string>

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

void LineRenderer::setPositionCount(int count) {
  if (count < 0) throw ArgumentOutOfRangeException("position count " + std::to_string(count) + " is negative");
  // Growing adds points at the origin and shrinking drops them from the end; the remaining points
  // keep their values.
  positions.resize(static_cast<std::size_t>(count), Vector3(0, 0, 0));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
  if (index < 0 || index >= positionCount())
    throw IndexOutOfRangeException("line position " + std::to_string(index) + " is outside [0, " +
                                   std::to_string(positionCount()) + ")");
  positions[static_cast<std::size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount())
    throw IndexOutOfRangeException("line position " + std::to_string(index) + " is outside [0, " +
                                   std::to_string(positionCount()) + ")");
  return positions[static_cast<std::size_t>(index)];
}

Vector3 LineRenderer::WorldPoint(std::size_t i) const {
  return useWorldSpace ? positions[i] : transform().TransformPoint(positions[i]);
}

Vector3 LineRenderer::SortPoint() const {
  // Returning here also avoids dividing by a zero count below.
  if (positions.empty()) return transform().position();
  Vector3 sum(0, 0, 0);
  for (std::size_t i = 0; i < positions.size(); ++i) sum += WorldPoint(i);
  return sum / static_cast<float>(positions.size());
}

void LineRenderer::Emit(DrawList& list) const {
  if (positions.size() < 2) return;
  const Camera* cam = Camera::main();
  Vector3 viewAxis = cam ? cam->transform().forward() : Vector3(0, 0, 1);
  Color tint = MaterialTint();
  float last = static_cast<float>(positions.size() - 1);
  const Vector2 uv[3] = {{0, 0}, {0, 0}, {0, 0}};
  for (std::size_t i = 0; i + 1 < positions.size(); ++i) {
    Vector3 a = WorldPoint(i), b = WorldPoint(i + 1);
    Vector3 d = b - a;
    // The cross product is perpendicular to both segment and view axis, so the strip's width shows
    // on screen; its length nears zero as the two line up.
    Vector3 side = glm::cross(d, viewAxis);
    float len = glm::length(side);
    if (len < math::kEpsilon) continue;  // a segment seen end on has no width on screen
    side /= len;
    // With 5 points last is 4, so segment 1 blends from 0.25 to 0.5. The early return for fewer
    // than two points keeps last at 1 or more.
    float ta = static_cast<float>(i) / last, tb = static_cast<float>(i + 1) / last;
    Vector3 sa = side * (math::LerpUnclamped(startWidth, endWidth, ta) * 0.5f);
    Vector3 sb = side * (math::LerpUnclamped(startWidth, endWidth, tb) * 0.5f);
    Color ca = math::Lerp(startColor, endColor, ta) * tint, cb = math::Lerp(startColor, endColor, tb) * tint;
    // The two triangles share the diagonal from a - sa to b + sb. Each segment has its own side
    // vector, so strips meeting at a bend need not share corners.
    list.AddTriangle({a - sa, a + sa, b + sb}, {ca, ca, cb}, uv);
    list.AddTriangle({a - sa, b + sb, b - sb}, {ca, cb, cb}, uv);
  }
}

void LineRenderer::Visit(FieldVisitor& v) {
  Renderer::Visit(v);
  Field(v, "positions", positions);
  Field(v, "useWorldSpace", useWorldSpace);
  Field(v, "startWidth", startWidth);
  Field(v, "endWidth", endWidth);
  Field(v, "startColor", startColor);
  Field(v, "endColor", endColor);
}

}  // namespace engine
