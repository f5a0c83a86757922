#include "engine/physics2d/BoxCollider2D.h"

#include <array>

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"

namespace engine {

void BoxCollider2D::setSize(Vector2 size) {
  if (!(size.x > 0.f) || !(size.y > 0.f))
    throw ArgumentOutOfRangeException("BoxCollider2D size must be above 0");
  size_ = size;
  Rebuild();
}

void BoxCollider2D::Visit(FieldVisitor& v) {
  Collider2D::Visit(v);
  Field(v, "size", size_);
  if (v.IsLoading() && (!(size_.x > 0.f) || !(size_.y > 0.f)))
    throw ArgumentException("BoxCollider2D size must be above 0");
}

void BoxCollider2D::EmitShapes(detail::ShapeSink2D& sink) const {
  Vector2 h = size_ * 0.5f, o = offset();
  std::array<Vector2, 4> corners{o + Vector2(-h.x, -h.y), o + Vector2(h.x, -h.y), o + Vector2(h.x, h.y),
                                 o + Vector2(-h.x, h.y)};
  sink.Polygon(corners);
}

}  // namespace engine
