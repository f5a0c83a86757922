/*
 * Loads a sphere collider's fields and turns its local ball into the world-space volume.
 */
#include "engine/queries/SphereCollider.h"

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace engine {

void SphereCollider::Visit(FieldVisitor& v) {
  Collider::Visit(v);
  Field(v, "radius", radius);
  if (v.IsLoading() && radius < 0.f) throw ArgumentException("SphereCollider radius cannot be negative");
}

detail::Volume3D SphereCollider::WorldVolume() const {
  const Transform& t = transform();
  Vector3 s = glm::abs(t.lossyScale());
  detail::Volume3D v;
  v.kind = detail::Volume3D::Kind::Sphere;
  v.center = t.TransformPoint(center);
  // With radius 0.5 and scale (1, -3, 2) this gives 1.5; taking absolute values keeps mirrored
  // objects from shrinking it.
  v.radius = std::fabs(radius) * std::max(s.x, std::max(s.y, s.z));
  return v;
}

}  // namespace engine
