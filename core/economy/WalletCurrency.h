#pragma once
#include <cstdint>

namespace Quenvar::SDK {

/// The currencies of the wallet; the number is the balance's slot.
enum class WalletCurrency : std::int32_t {
  /// Coins: earned by kills, spent on upgrades and map objects.
  Coin = 0,
  /// Wall material: charged while drawing walls, refilled during a level.
  Ham = 1,
};

}  // namespace Quenvar::SDK
