#include "kit/ui/boosters/BoosterUseDispatcher.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Quenvar::Game {

void BoosterUseDispatcher::Construct(IBoosterState& state, ::Quenvar::SDK::IWallet& wallet) {
  _state = &state;
  _wallet = &wallet;
  _image = &GetRequiredComponent<engine::ui::Image>();
  _activeSprite = _image->sprite;
  engine::AddTo(
      wallet.Observable().Subscribe([this](::Quenvar::SDK::IWallet*) { RxRecord(_state->Get(name)); }),
      *this);
  engine::AddTo(state.Observable(name).Subscribe([this](const BoosterData& data) { RxRecord(data); }), *this);
}

void BoosterUseDispatcher::RxRecord(const BoosterData& data) {
  _isActive = data.bonusAmount > 0 || _wallet->Fortune(data.currency) >= data.price;
  _image->sprite = _isActive ? _activeSprite : lockedSprite;
  _currentData = data;
}

void BoosterUseDispatcher::OnClick() {
  if (_state) _state->Use(name);
}

}  // namespace Quenvar::Game
