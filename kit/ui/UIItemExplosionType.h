#pragma once
#include <cstdint>

namespace Quenvar::IDS {

/// The kinds of reward-icon burst; `None` is the bus channel's empty value
/// and never plays.
enum class UIItemExplosionType : std::int32_t {
  None = 0,
  Coins = 1,
  CoinsEnd = 2,
  BunchOfGems = 3,
  Star = 4,
};

}  // namespace Quenvar::IDS
