#include "kit/ui/boosters/BoosterUnlockRenderer.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::Game {

void BoosterUnlockRenderer::Construct(IBoosterState& state, ::Quenvar::SDK::ISignal& signal) {
  _state = &state;
  _levelDispatcher = &signal.GetDispatcher<::Quenvar::SDK::Level>();
  engine::AddTo(signal.GetObservable<::Quenvar::SDK::Level>().Subscribe(
                    [this](const ::Quenvar::SDK::Level&) { Render(); }),
                *this);
  engine::AddTo(state.Observable(name).Subscribe([this](const BoosterData&) { Render(); }), *this);
}

void BoosterUnlockRenderer::Render() {
  const bool isLocked = _levelDispatcher->Value().Number < _state->Get(name).levelUnlock;
  for (const auto& go : locked)
    if (go) go->SetActive(isLocked);
  for (const auto& go : unlocked)
    if (go) go->SetActive(!isLocked);
}

}  // namespace Quenvar::Game
