#pragma once
#include "core/economy/IWallet.h"
#include "engine/inject/Container.h"

namespace Quenvar::Game {

/// The one charge counter for wall material: collects fractional amounts
/// and spends whole units of `Ham` once more than 1 is due.
class WallConsumption {
 public:
  using Inject = engine::inject::Ctor<::Quenvar::SDK::IWallet&>;
  explicit WallConsumption(::Quenvar::SDK::IWallet& wallet) : _wallet(wallet) {}

  /// Material left.
  bool CanBuild() const { return _wallet.Fortune(::Quenvar::SDK::WalletCurrency::Ham) > 0; }
  /// Adds an amount due (negative lowers it). Whole units are spent as soon as
  /// more than 1 is due; when the balance is smaller, what is left is spent.
  void Consume(float amount);
  float due() const { return _consumeAmount; }

 private:
  ::Quenvar::SDK::IWallet& _wallet;
  float _consumeAmount = 0;
};

}  // namespace Quenvar::Game
