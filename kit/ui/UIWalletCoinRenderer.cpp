#include "kit/ui/UIWalletCoinRenderer.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "kit/ui/NumberFormat.h"

namespace Quenvar::SDK {

void UIWalletCoinRenderer::Construct(IWallet& wallet) {
  _wallet = &wallet;
  _amount = &GetRequiredComponent<engine::ui::Text>();
  _currentFortune = wallet.Fortune(currency);
  engine::AddTo(wallet.Observable()
                    .Where([this](IWallet*) { return gameObject().activeInHierarchy(); })
                    .Subscribe([this](IWallet*) { UpdateBalance(); }),
                *this);
}

std::string UIWalletCoinRenderer::TextOf(std::int32_t value) const {
  std::string number = compact ? CurrencyFormat::BigNumber(value) : std::to_string(value);
  if (spriteIndex < 0) return number;
  std::string sprite = "<sprite index=" + std::to_string(spriteIndex) + ">";
  return left ? sprite + " " + number : number + " " + sprite;
}

void UIWalletCoinRenderer::UpdateBalance() {
  if (!_wallet) return;  // enabled before its injection
  const std::int32_t v = _wallet->Fortune(currency);
  if (v == _currentFortune) {
    _amount->text = TextOf(v);
  } else {
    // An earlier count is left running: the latest one starts last, so it
    // writes last in each frame and ends on the newest balance.
    engine::TweenFloat(static_cast<float>(_currentFortune), static_cast<float>(v), delay)
        .SetOwner(*this)
        .OnUpdate([this](float value) { _amount->text = TextOf(static_cast<std::int32_t>(value)); });
  }
  _currentFortune = v;
}

}  // namespace Quenvar::SDK
