#include "kit/ui/WalletSpendButton.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "kit/ui/UIBetterButton.h"

namespace Quenvar::SDK {

void WalletSpendButton::Construct(IWallet& wallet) {
  _wallet = &wallet;
  _betterButton = &GetRequiredComponent<UIBetterButton>();
  _afterSpend.clear();
  for (IUIBetterButtonClickHandler* h : gameObject().GetComponents<IUIBetterButtonClickHandler>()) {
    engine::Component& c = h->Component();
    if (&c != this && &c != _betterButton) _afterSpend.push_back({h, engine::Handle<engine::Component>(c)});
  }
  _betterButton->BindClick([this, alive = LifeToken()] {
    if (*alive) OnButtonClick();
  });
  _isEnable = true;
  SetPrice(price);
  engine::AddTo(wallet.Observable().Subscribe([this](IWallet*) { UpdateLook(); }), *this);
}

void WalletSpendButton::SetPrice(std::int32_t newPrice) {
  price = newPrice;
  priceText->text = std::to_string(price) + " <sprite index=" + std::to_string(spriteIndex) + ">";
  UpdateLook();
}

void WalletSpendButton::OnButtonClick() {
  if (!_isEnable || !_wallet->Spend(currency, price)) return;
  for (const AfterSpend& a : _afterSpend)
    if (a.component) a.handler->OnClick();
}

void WalletSpendButton::UpdateLook() {
  // A price set by a component injected before this one: the look follows
  // at this one's own injection.
  if (!_wallet) return;
  _betterButton->IsActive(_wallet->Fortune(currency) >= price);
}

}  // namespace Quenvar::SDK
