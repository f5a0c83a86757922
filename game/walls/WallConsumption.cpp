#include "game/walls/WallConsumption.h"

#include <algorithm>
#include <cmath>

#include "game/progression/IdleMath.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::WalletCurrency;

void WallConsumption::Consume(float amount) {
  _consumeAmount += amount;
  if (!(_consumeAmount > 1.f)) return;
  std::int32_t n = TruncateToInt32(std::floor(_consumeAmount));
  _consumeAmount -= static_cast<float>(n);
  // More due than there is: take what is left, so the stroke stops instead of going on for free.
  std::int32_t take = std::min(n, std::max(_wallet.Fortune(WalletCurrency::Ham), 0));
  if (take > 0) _wallet.Spend(WalletCurrency::Ham, take);
}

}  // namespace Quenvar::Game
