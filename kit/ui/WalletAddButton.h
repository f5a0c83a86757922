#pragma once
#include <cstdint>

#include "core/economy/IWallet.h"
#include "engine/assets/FieldVisitor.h"
#include "kit/ui/UIButton.h"

namespace Quenvar::SDK {

/// A button that adds `amount` of `currency` to the wallet at each click
/// (through UIButton's delay and state), unchecked.
class WalletAddButton : public UIButton {
 public:
  std::int32_t amount = 0;
  WalletCurrency currency = WalletCurrency::Coin;

  void Visit(engine::FieldVisitor& v) override {
    UIButton::Visit(v);
    engine::Field(v, "amount", amount);
    engine::Field(v, "currency", currency);
  }
  void Construct(IWallet& wallet) { _wallet = &wallet; }

 protected:
  void OnClick() override {
    if (_wallet) _wallet->Add(currency, amount);
  }

 private:
  IWallet* _wallet = nullptr;
};

}  // namespace Quenvar::SDK
