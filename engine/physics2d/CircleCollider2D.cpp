#include "engine/physics2d/CircleCollider2D.h"

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"

namespace engine {

void CircleCollider2D::setRadius(float radius) {
  if (!(radius > 0.f)) throw ArgumentOutOfRangeException("CircleCollider2D radius must be above 0");
  radius_ = radius;
  Rebuild();
}

void CircleCollider2D::Visit(FieldVisitor& v) {
  Collider2D::Visit(v);
  Field(v, "radius", radius_);
  if (v.IsLoading() && !(radius_ > 0.f)) throw ArgumentException("CircleCollider2D radius must be above 0");
}

void CircleCollider2D::EmitShapes(detail::ShapeSink2D& sink) const { sink.Circle(offset(), radius_); }

}  // namespace engine
