#include "engine/physics2d/EdgeCollider2D.h"

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"

namespace engine {

namespace {
/// Visits the points that count, dropping those that repeat the one before.
template <class F>
int ForEachDistinct(const std::vector<Vector2>& points, F&& f) {
  int kept = 0;
  Vector2 last{0, 0};
  for (Vector2 p : points) {
    if (kept > 0 && !(glm::length(p - last) > EdgeCollider2D::kMinPointDistance)) continue;
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
    if (kept > 0) f(last, p);
    last = p;
    ++kept;
  }
  return kept;
}
}  // namespace

void EdgeCollider2D::Check(const std::vector<Vector2>& points) {
  if (ForEachDistinct(points, [](Vector2, Vector2) {}) < 2)
    throw ArgumentException("EdgeCollider2D needs at least two distinct points");
}

void EdgeCollider2D::setPoints(std::vector<Vector2> points) {
  Check(points);
  points_ = std::move(points);
  Rebuild();
}

void EdgeCollider2D::Visit(FieldVisitor& v) {
  Collider2D::Visit(v);
  Field(v, "points", points_);
  if (v.IsLoading()) Check(points_);
}

void EdgeCollider2D::EmitShapes(detail::ShapeSink2D& sink) const {
  Vector2 o = offset();
  ForEachDistinct(points_, [&](Vector2 a, Vector2 b) { sink.Edge(a + o, b + o); });
}

}  // namespace engine
