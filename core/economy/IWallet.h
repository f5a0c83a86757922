#pragma once
#include "core/economy/WalletCurrency.h"
#include "engine/rx/Observable.h"

namespace Quenvar::SDK {

/// The purse: one signed 32-bit balance per currency. Main thread only.
class IWallet {
 public:
  virtual ~IWallet() = default;

  /// The balance becomes amount, unchecked; then the wallet is published.
  virtual void Set(WalletCurrency currency, int amount) = 0;
  /// The balance grows by amount (a negative amount lowers it, also below 0);
  /// then the wallet is published.
  virtual void Add(WalletCurrency currency, int amount) = 0;
  /// Takes amount when the balance suffices (the result is not negative) and
  /// publishes the wallet; otherwise returns false, changes and publishes nothing.
  virtual bool Spend(WalletCurrency currency, int amount) = 0;
  /// Add(currency, 1).
  virtual void PlusOne(WalletCurrency currency) = 0;
  /// The current balance.
  virtual int Fortune(WalletCurrency currency) = 0;
  /// The wallet itself, at subscription and after every change (also one
  /// that leaves the balance as it was). Subscribers run inside the changing call.
  virtual engine::rx::Observable<IWallet*> Observable() = 0;
};

}  // namespace Quenvar::SDK
