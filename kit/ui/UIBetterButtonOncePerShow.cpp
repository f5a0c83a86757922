#include "kit/ui/UIBetterButtonOncePerShow.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "kit/ui/UIPanelName.h"
#include "kit/ui/UIPanelNameContainer.h"

namespace Quenvar::SDK {

void UIBetterButtonOncePerShow::Construct(ISignal& signal) {
  auto& button = GetRequiredComponent<UIBetterButton>();
  _panel = &UIPanelNameContainer::Find(gameObject());
  _handlers.clear();
  for (IUIBetterButtonClickHandler* h : gameObject().GetComponents<IUIBetterButtonClickHandler>()) {
    engine::Component& c = h->Component();
    if (&c != this && &c != &button) _handlers.push_back({h, engine::Handle<engine::Component>(c)});
  }
  button.BindClick([this, alive = LifeToken()] {
    if (*alive) OnButtonClick();
  });
  // Each published name shows the panel or hides it; a showing starts when
  // a hidden panel is shown, not when the shown one is named again, and
  // ends when it hides (its hide transition takes no click).
  engine::AddTo(signal.GetObservable<IDS::UIPanelName>().Subscribe([this](IDS::UIPanelName name) {
    const bool shown = _panel->Contain(name);
    if (!shown) _armed = false;
    if (shown && !_shown) _armed = true;
    _shown = shown;
  }),
                *this);
}

void UIBetterButtonOncePerShow::OnButtonClick() {
  if (!_armed) return;
  _armed = false;
  for (const Handler& h : _handlers)
    if (h.component) h.handler->OnClick();
}

}  // namespace Quenvar::SDK
