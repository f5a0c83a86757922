#include "kit/ui/UIPanelVisibility.h"

#include <algorithm>

#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Quenvar::SDK {

UIPanelNameContainer& UIPanelVisibility::PanelNameContainer() {
  if (!_panelNameContainer) _panelNameContainer = &UIPanelNameContainer::Find(gameObject());
  return *_panelNameContainer;
}

void UIPanelVisibility::Construct(ISignal& signal) {
  _children = gameObject().GetComponentsInChildren<IUIPanelChild>();
  _isActive = false;
  gameObject().SetActive(false);
  gameObject().OnDestroyed([pending = _pendingHide] { pending->Dispose(); });
  engine::AddTo(signal.GetObservable<IDS::UIPanelName>()
                    .Select([this](IDS::UIPanelName name) { return PanelNameContainer().Contain(name); })
                    .Where([this](bool visible) { return visible != _isActive; })
                    .Subscribe([this](bool visible) { RxVisible(visible); }),
                *this);
}

void UIPanelVisibility::RxVisible(bool visible) {
  _isActive = visible;
  if (visible) {
    _pendingHide->Dispose();
    gameObject().SetActive(true);
  }
  float longest = 0;
  for (IUIPanelChild* child : _children) longest = std::max(longest, child->SetIsVisible(visible));
  if (!visible) {
    _pendingHide->Dispose();
    // The timer holds a handle: the panel may be gone when it fires.
    engine::Handle<engine::GameObject> self(gameObject());
    *_pendingHide = engine::rx::Observables::Timer(longest).Subscribe([self](const engine::rx::Unit&) {
      if (auto* go = self.get()) go->SetActive(false);
    });
  }
}

void UIPanelVisibility::SetAtOnce(bool visible) {
  _pendingHide->Dispose();
  _isActive = visible;
  gameObject().SetActive(visible);
}

void UIPanelVisibility::Show() {
  const auto& names = PanelNameContainer().PanelNames();
  for (engine::GameObject* root : gameObject().scene().GetRootGameObjects())
    for (UIPanelVisibility* panel : root->GetComponentsInChildren<UIPanelVisibility>(true))
      panel->SetAtOnce(panel->PanelNameContainer().Contain(names));
}

void UIPanelVisibility::Hide() {
  for (engine::GameObject* root : gameObject().scene().GetRootGameObjects())
    for (UIPanelVisibility* panel : root->GetComponentsInChildren<UIPanelVisibility>(true)) panel->SetAtOnce(false);
}

}  // namespace Quenvar::SDK
