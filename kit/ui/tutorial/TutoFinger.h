#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Quenvar::SDK {

/// A pointing finger that glides to its target: every frame it closes the
/// fraction clamp01(frame delta × syncSpeed) of the distance left.
class TutoFinger final : public engine::Component {
 public:
  /// Speed of the glide, per second.
  float syncSpeed = 5.f;

  /// The world point to glide to; (0, 0, 0) until set.
  void SetPosition(engine::Vector3 target) { _target = target; }
  void Update() override;
  void Visit(engine::FieldVisitor& v) override;

 private:
  engine::Vector3 _target{0, 0, 0};
};

}  // namespace Quenvar::SDK
