#include "kit/ui/boosters/BoosterPriceRenderer.h"

#include <string>

#include "engine/scene/AddTo.h"
#include "engine/ui/Text.h"
#include "kit/ui/boosters/BoosterNameLookup.h"

namespace Quenvar::Game {

void BoosterPriceRenderer::Construct(IBoosterState& boosterState, ::Quenvar::SDK::IWallet& wallet) {
  _boosterState = &boosterState;
  _wallet = &wallet;
  _text = &GetRequiredComponent<engine::ui::Text>();
  _name = &FindBoosterName(*this);
  engine::AddTo(
      boosterState.Observable(_name->GetBoosterName()).Subscribe([this](const BoosterData&) { Render(); }),
      *this);
  engine::AddTo(wallet.Observable().Subscribe([this](::Quenvar::SDK::IWallet*) { Render(); }), *this);
}

void BoosterPriceRenderer::Render() {
  const BoosterData data = _boosterState->Get(_name->GetBoosterName());
  // The sprite is index 0 whatever the currency.
  _text->text = data.bonusAmount <= 0 ? std::to_string(data.price) + " <sprite index=0>"
                                      : std::to_string(data.bonusAmount);
}

}  // namespace Quenvar::Game
