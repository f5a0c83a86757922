#pragma once
#include "engine/physics2d/Collider2D.h"

namespace engine {

/// A disc of `radius` around `offset`; the radius scales by the larger of
/// the object's x and y scale.
class CircleCollider2D final : public Collider2D {
 public:
  float radius() const { return radius_; }
  /// Throws ArgumentOutOfRangeException unless radius > 0.
  void setRadius(float radius);

  void Visit(FieldVisitor& v) override;
  void EmitShapes(detail::ShapeSink2D& sink) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
