#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Starts camera shakes. An impulse of force f started at engine time t0
/// moves every `VirtualCamera`, at engine time t, by
/// velocity × f × sin(2π × frequency × (t − t0)) × (1 − (t − t0) / duration)
/// while 0 ≤ t − t0 < duration; the impulses of every enabled source add up.
/// A disabled source shakes nothing.
class ImpulseSource final : public Component {
 public:
  /// Direction and size of the shake for a force of 1, in world units.
  Vector3 velocity{0, -1, 0};
  /// Seconds of the engine clock an impulse lasts.
  float duration = 0.2f;
  /// Oscillations per second.
  float frequency = 15.f;

  /// Starts an impulse of `force` now.
  void GenerateImpulse(float force);
  /// This source's shake at engine time `time`.
  Vector3 DisplacementAt(double time) const;
  /// The shake of every enabled source at engine time `time`.
  static Vector3 TotalDisplacement(double time);

  void Visit(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Impulse {
    double start;
    float force;
  };
  std::vector<Impulse> impulses_;
  static inline std::vector<ImpulseSource*> sources_;
};

}  // namespace engine
