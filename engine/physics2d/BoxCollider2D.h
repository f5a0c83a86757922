#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A rectangle of `size` centred on `offset`, turned and scaled with its object.
class BoxCollider2D final : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  /// Throws ArgumentOutOfRangeException unless both sides are > 0.
  void setSize(Vector2 size);

  void Visit(FieldVisitor& v) override;
  void EmitShapes(detail::ShapeSink2D& sink) const override;

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
