#pragma once
#include <cstdint>

#include "engine/assets/EnumValues.h"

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

template <>
struct engine::EnumValues<::Quenvar::IDS::ParticleId> {
  static constexpr ::Quenvar::IDS::ParticleId values[] = {::Quenvar::IDS::ParticleId::None,
                                                          ::Quenvar::IDS::ParticleId::InsectBloodFx,
                                                          ::Quenvar::IDS::ParticleId::InsectBloodPuddleFx};
};
