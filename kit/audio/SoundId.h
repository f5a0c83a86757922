#pragma once
#include <cstdint>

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
