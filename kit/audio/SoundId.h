#pragma once
#include <cstdint>

#include "engine/assets/EnumValues.h"

namespace Quenvar::IDS {

/// The sound effects; the value indexes the sound player's table.
enum class SoundId : std::int32_t {
  None = 0,
  ButtonTouch = 1,
  Blast = 2,
  Swap = 3,
  Coins = 100,
};

}  // namespace Quenvar::IDS

template <>
struct engine::EnumValues<::Quenvar::IDS::SoundId> {
  static constexpr ::Quenvar::IDS::SoundId values[] = {
      ::Quenvar::IDS::SoundId::None, ::Quenvar::IDS::SoundId::ButtonTouch, ::Quenvar::IDS::SoundId::Blast,
      ::Quenvar::IDS::SoundId::Swap, ::Quenvar::IDS::SoundId::Coins};
};
