#pragma once
#include "core/common/ICircularPool.h"
#include "engine/math/Math.h"
#include "kit/effects/ParticleId.h"

namespace Quenvar::SDK {

class ParticleController;

/// The pooled effects, one circular pool per configured id.
class IParticles {
 public:
  virtual ~IParticles() = default;
  /// The pool of `particleId`; null for an id without a configuration.
  /// Throws IndexOutOfRangeException for an id beyond the configured ones.
  virtual CircularPool::ICircularPool<ParticleController>* GetPool(IDS::ParticleId particleId) = 0;
  /// Places the next instance of that pool at `position`. Throws
  /// NullReferenceException for an id without a configuration.
  virtual void Play(IDS::ParticleId particleId, engine::Vector3 position) = 0;
};

}  // namespace Quenvar::SDK
