#pragma once
#include <cstdint>

#include "core/economy/WalletCurrency.h"
#include "engine/assets/FieldVisitor.h"
#include "kit/ui/boosters/BoosterName.h"

namespace Quenvar::Game {

/// One booster: from which level it is available, how many the player
/// holds, and what a new one costs.
struct BoosterData {
  ::Quenvar::IDS::BoosterName name = ::Quenvar::IDS::BoosterName::None;
  /// The first level number at which it is available.
  std::int32_t levelUnlock = 0;
  /// How many the player holds.
  std::int32_t bonusAmount = 0;
  std::int32_t price = 0;
  ::Quenvar::SDK::WalletCurrency currency = ::Quenvar::SDK::WalletCurrency::Coin;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "name", name);
    engine::Field(v, "levelUnlock", levelUnlock);
    engine::Field(v, "bonusAmount", bonusAmount);
    engine::Field(v, "price", price);
    engine::Field(v, "currency", currency);
  }
  friend bool operator==(const BoosterData&, const BoosterData&) = default;
};

}  // namespace Quenvar::Game
