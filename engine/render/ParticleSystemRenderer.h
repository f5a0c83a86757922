#pragma once
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem;

/// Draws the live particles of the `ParticleSystem` on its own object as
/// flat square quads of each particle's size, in the particle's colour times
/// the material tint. Nothing is drawn without a system on the object.
class ParticleSystemRenderer final : public Renderer {
 public:
  /// How each quad is turned.
  enum class Alignment : std::int32_t {
    /// Facing the main camera.
    View = 0,
    /// In the object's local XY plane (flat on the ground for an unrotated object).
    Local = 1,
  };
  Alignment alignment = Alignment::View;

  void Emit(DrawList& list) const override;
  void Visit(FieldVisitor& v) override;
};

}  // namespace engine
