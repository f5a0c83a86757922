#include "engine/queries/BoxCollider.h"

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::Visit(FieldVisitor& v) {
  Collider::Visit(v);
  Field(v, "size", size);
  if (v.IsLoading() && (size.x < 0.f || size.y < 0.f || size.z < 0.f))
    throw ArgumentException("BoxCollider size cannot be negative");
}

detail::Volume3D BoxCollider::WorldVolume() const {
  const Transform& t = transform();
  detail::Volume3D v;
  v.kind = detail::Volume3D::Kind::Box;
  v.center = t.TransformPoint(center);
  v.axes = glm::mat3_cast(t.rotation());
  v.halfExtents = glm::abs(size * t.lossyScale()) * 0.5f;
  return v;
}

}  // namespace engine
