#include "kit/ui/UIBetterButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace Quenvar::SDK {

void UIBetterButton::Construct() {
  _isUp = true;
  _actions.clear();
  _image = &GetRequiredComponent<engine::ui::Image>();
  _config = profile->Get(profileIndex);
  _upPosition = children->localPosition();
  UpdateView();
}

void UIBetterButton::IsActive(bool active) {
  _isActive = active;
  _config = active ? profile->Get(profileIndex) : profile->Disable();
  UpdateView();
}

void UIBetterButton::OnPointerDown(const engine::ui::PointerEventData&) {
  _isUp = false;
  UpdateView();
}

void UIBetterButton::OnPointerUp(const engine::ui::PointerEventData&) {
  _isUp = true;
  UpdateView();
}

void UIBetterButton::OnClick() {
  // Actions bound during a click wait for the next one.
  const std::size_t count = _actions.size();
  for (std::size_t i = 0; i < count; ++i) _actions[i]();
}

void UIBetterButton::UpdateView() {
  _image->sprite = _isUp ? _config.up : _config.down;
  engine::Transform* child = children.get();
  if (!child) return;
  child->setLocalPosition(_isUp ? _upPosition : _upPosition + profile->PressOffset());
}

}  // namespace Quenvar::SDK
