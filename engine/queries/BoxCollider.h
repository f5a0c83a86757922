#pragma once
#include "engine/queries/Collider.h"

namespace engine {

/// A box of `size` around `center`, turned and scaled with its object.
class BoxCollider final : public Collider {
 public:
  /// Full size along the local axes, before the object's scale.
  Vector3 size{1, 1, 1};

  void Visit(FieldVisitor& v) override;
  detail::Volume3D WorldVolume() const override;
};

}  // namespace engine
