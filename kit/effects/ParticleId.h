#pragma once
#include <cstdint>

namespace Quenvar::IDS {

/// The pooled effects; the value indexes the particle service's pool table.
enum class ParticleId : std::int32_t {
  None = 0,
  InsectBloodFx = 1,
  InsectBloodPuddleFx = 2,
};

/// A part of an effect that can be recoloured or re-skinned.
enum class ParticleSubId : std::int32_t {
  None = 0,
  BallMaterial = 1,
  Main = 2,
};

}  // namespace Quenvar::IDS
