#pragma once
#include <memory>

#include "engine/math/Math.h"
#include "kit/effects/ParticleId.h"

namespace engine {
class Material;
}

namespace Quenvar::SDK {

/// A part of an effect that its controller can re-skin or recolour by id.
class ISubParticle {
 public:
  virtual ~ISubParticle() = default;
  virtual IDS::ParticleSubId Id() const = 0;
  /// Draws the part's particles with `material` (shared, not copied).
  virtual void setMaterial(std::shared_ptr<engine::Material> material) = 0;
  /// Particles emitted from now on start in `color`.
  virtual void setMainColor(engine::Color color) = 0;
};

}  // namespace Quenvar::SDK
