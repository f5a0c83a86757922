#include "game/progression/IdleLevelStateRenderer.h"

#include "engine/Exceptions.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace Quenvar::Game {

using Quenvar::SDK::WalletCurrency;

namespace {
IdleLevel& Track(IdleLevelGroup& group, IdleLevelId id, const engine::GameObject& owner) {
  IdleLevel* level = group.Get(id);
  if (!level)
    throw engine::NullReferenceException(owner.name() + ": no upgrade track configured for this id");
  return *level;
}
}  // namespace

void IdleLevelStateRenderer::Construct(Quenvar::SDK::ISignal&, IdleLevelGroup& group) {
  _text = &GetRequiredComponent<engine::ui::Text>();
  engine::AddTo(Track(group, id, gameObject()).Observable().Subscribe([this](IdleLevel* l) { RxSync(*l); }),
                *this);
}

void IdleLevelStateRenderer::RxSync(IdleLevel& level) {
  _text->text = Quenvar::SDK::NumberFormat::Format(level.Value(), numberFormatType);
}

void IdleLevelUpgradeButton::Construct(Quenvar::SDK::IWallet& wallet, IdleLevelGroup& group) {
  _idleLevel = &Track(group, id, gameObject());
  _wallet = &wallet;
  _betterButton = &GetRequiredComponent<Quenvar::SDK::UIBetterButton>();
  engine::AddTo(_idleLevel->Observable().Subscribe([this](IdleLevel*) { RxSync(); }), *this);
  engine::AddTo(_wallet->Observable().Subscribe([this](Quenvar::SDK::IWallet*) { RxSync(); }), *this);
  _betterButton->BindClick([this] { OnClick(); });
}

void IdleLevelUpgradeButton::RxSync() {
  std::int32_t n = _idleLevel->CostNext();
  _isActive = _wallet->Fortune(WalletCurrency::Coin) >= n;
  if (auto* t = price.get()) {
    _priceText.assign(Quenvar::SDK::CurrencyFormat::BigNumber(n));
    _priceText += " <sprite index=3>";
    if (t->text != _priceText) t->text = _priceText;
  }
  _betterButton->IsActive(_isActive);
}

void IdleLevelUpgradeButton::OnClick() {
  if (!_isActive) return;
  std::int32_t p = _idleLevel->CostNext();
  _idleLevel->Inc();
  _wallet->Spend(WalletCurrency::Coin, p);
}

void UIBottomBarNotification::Construct(Quenvar::SDK::IWallet& wallet, IdleLevelGroup& group) {
  _idleLevelGroup = &group;
  engine::AddTo(wallet.Observable().Subscribe([this](Quenvar::SDK::IWallet* w) {
    gameObject().SetActive(w->Fortune(WalletCurrency::Coin) >= _idleLevelGroup->MinimumUpgradePrice());
  }),
                *this);
}

}  // namespace Quenvar::Game
