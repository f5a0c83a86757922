#include "kit/layout/UIDelayVisibility.h"

#include "engine/rx/Observables.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

void UIDelayVisibility::OnEnable() {
  target->SetActive(false);
  _dispo.Dispose();
  _dispo = engine::rx::Observables::Timer(delaySec).Subscribe([this](const engine::rx::Unit&) {
    if (auto* go = target.get()) go->SetActive(true);
  });
}

void UIDelayVisibility::OnDisable() { _dispo.Dispose(); }

}  // namespace Quenvar::SDK
