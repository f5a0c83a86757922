/*
 * Looks the target up again at each use, so one that disappears during play just ends the
 * reaction. When both keys go down in the same frame, showing wins.
 */
#include "services/capture/KeyActionObjectVisibility.h"

#include "engine/input/InputSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::Sdk {

void KeyActionObjectVisibility::Start() {
  if (engine::Transform* t = target.get()) t->gameObject().SetActive(isActiveOnStart);
}

void KeyActionObjectVisibility::Update() {
  engine::Transform* t = target.get();
  if (!t) return;
  const engine::InputSystem& input = engine::Runtime::Current().input();
  if (input.GetKeyDown(activeCode))
    t->gameObject().SetActive(true);
  else if (input.GetKeyDown(disableCode))
    t->gameObject().SetActive(false);
}

}  // namespace Quenvar::Sdk
