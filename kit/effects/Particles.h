#pragma once
#include <memory>
#include <vector>

#include "core/common/CircularPool.h"
#include "kit/effects/IParticles.h"
#include "kit/effects/ParticleController.h"
#include "kit/effects/ParticleSettings.h"

namespace Quenvar::SDK {

/// The particle service: at construction, one circular pool per configured
/// effect, every instance built at once; nothing is made or destroyed later.
class Particles final : public IParticles {
 public:
  using Factory = engine::inject::IFactory<ParticleController&, const engine::Template&>;

  /// Builds the pools in the order of the configurations; a later row with
  /// the same id replaces the pool of an earlier one (whose instances stay
  /// hidden in the scene). `factory` must outlive the service. Throws
  /// IndexOutOfRangeException for a negative id, and the pool's or the
  /// factory's error for a bad size or template.
  Particles(const ParticleSettings& settings, Factory& factory);

  CircularPool::ICircularPool<ParticleController>* GetPool(IDS::ParticleId particleId) override;
  void Play(IDS::ParticleId particleId, engine::Vector3 position) override;

 private:
  std::vector<std::unique_ptr<CircularPool::CircularPool<ParticleController>>> _pools;
};

}  // namespace Quenvar::SDK
