#pragma once
#include "engine/queries/Collider.h"

namespace engine {

/// A ball of `radius` around `center`; the radius scales by the object's
/// largest scale component.
class SphereCollider final : public Collider {
 public:
  float radius = 0.5f;

  void Visit(FieldVisitor& v) override;
  detail::Volume3D WorldVolume() const override;
};

}  // namespace engine
