#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/economy/IWallet.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Text.h"
#include "kit/ui/IPricingChange.h"

namespace Quenvar::SDK {

class IUIBetterButtonClickHandler;
class UIBetterButton;

/// A buy button over the UIBetterButton on its object: a click spends
/// `price` of `currency` and, only when the wallet accepts, runs the other
/// click handlers of its object (the dispatchers beside it) in order. Looks
/// active while the balance covers the price.
class WalletSpendButton : public engine::Component, public IPricingChange {
 public:
  using RequiredComponents = engine::Requires<UIBetterButton>;
  std::int32_t price = 0;
  WalletCurrency currency = WalletCurrency::Coin;
  engine::Handle<engine::ui::Text> priceText;
  std::int32_t spriteIndex = 0;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "price", price);
    engine::Field(v, "currency", currency);
    engine::Field(v, "priceText", priceText);
    engine::Field(v, "spriteIndex", spriteIndex);
  }
  /// Takes the button (InvalidOperationException without one) and the other
  /// handlers, binds its click, shows the price and follows the wallet
  /// until destroyed.
  void Construct(IWallet& wallet);

  /// Stores the price, shows "<price> <sprite index=N>" and updates the look.
  void SetPrice(std::int32_t newPrice) override;
  /// Off: clicks spend and trigger nothing.
  void SetEnable(bool enable) { _isEnable = enable; }
  /// Replaces the price text; the price stays.
  void SetCustomText(const std::string& text) { priceText->text = text; }

 private:
  void OnButtonClick();
  void UpdateLook();

  IWallet* _wallet = nullptr;
  UIBetterButton* _betterButton = nullptr;
  struct AfterSpend {
    IUIBetterButtonClickHandler* handler;
    engine::Handle<engine::Component> component;  // skips a handler destroyed since
  };
  std::vector<AfterSpend> _afterSpend;
  bool _isEnable = false;
};

}  // namespace Quenvar::SDK
