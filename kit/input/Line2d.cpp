/*
 * Measures segments and finds where two of them cross, using 2-D cross products of their
 * directions. The member functions pass their end points to the static ones, and both statics
 * share one zero test, so a pair that GetIsParallel accepts never reaches the divisions in
 * GetLineIntersection. Nothing is changed or kept between calls.
 */
#include "kit/input/Line2d.h"

#include <cmath>
#include <limits>

namespace Quenvar::Game {
namespace {

float Cross(engine::Vector2 a, engine::Vector2 b) { return a.x * b.y - a.y * b.x; }

// Relative to the value itself, so in effect only an exact (or subnormal) 0
// counts as parallel: nearly parallel short segments still intersect.
bool ApproximatelyZero(float v) {
  return std::fabs(v) < std::max(0.000001f * std::fabs(v), 8.f * std::numeric_limits<float>::denorm_min());
}

}  // namespace

float Line2d::sqrMagnitude() const {
  engine::Vector2 d = end - start;
  return glm::dot(d, d);
}

engine::Vector2 Line2d::Intersection(const Line2d& lineB) const {
  return GetLineIntersection(start, end, lineB.start, lineB.end);
}

engine::Vector2 Line2d::Intersection(engine::Vector2 lineBStart, engine::Vector2 lineBEnd) const {
  return GetLineIntersection(start, end, lineBStart, lineBEnd);
}

engine::Vector2 Line2d::GetLineIntersection(engine::Vector2 lineAStart, engine::Vector2 lineAEnd,
                                            engine::Vector2 lineBStart, engine::Vector2 lineBEnd) {
  engine::Vector2 d = lineAEnd - lineAStart;
  engine::Vector2 e = lineBEnd - lineBStart;
  float den = Cross(d, e);
  if (ApproximatelyZero(den)) return {0, 0};
  engine::Vector2 w = lineBStart - lineAStart;
  // Crossing lineAStart + d * t = lineBStart + e * u with e removes u. For A (0, 0) to (4, 0) and
  // B (1, -1) to (1, 1), den is 8 and t is 2 / 8 = 0.25, which gives (1, 0).
  float t = Cross(w, e) / den;
  if (t < 0.f || t > 1.f) return {0, 0};
  float u = (d.y * w.x - d.x * w.y) / den;
  if (u < 0.f || u > 1.f) return {0, 0};
  return lineAStart + d * t;
}

engine::Vector2 Line2d::PointAlongLine(int distance) const {
  engine::Vector2 d = end - start;
  float length = glm::length(d);
  // A near-zero length would blow up the division, so the direction becomes zero.
  engine::Vector2 unit = length > 0.00001f ? d / length : engine::Vector2(0, 0);
  return start + unit * static_cast<float>(distance);
}

bool Line2d::GetIsParallel(engine::Vector2 lineAStart, engine::Vector2 lineAEnd, engine::Vector2 lineBStart,
                           engine::Vector2 lineBEnd) {
  return ApproximatelyZero(Cross(lineAEnd - lineAStart, lineBEnd - lineBStart));
}

bool Line2d::IsParallel(const Line2d& target) const {
  return GetIsParallel(start, end, target.start, target.end);
}

}  // namespace Quenvar::Game
