#include "kit/audio/PlayerSettingNameContainer.h"

#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::Game {

::Quenvar::IDS::PlayerSettingName PlayerSettingNameContainer::SearchName(const engine::Component& component) {
  const engine::GameObject& go = component.gameObject();
  auto* found = go.GetComponentInParent<PlayerSettingNameContainer>(true);
  if (!found) found = go.GetComponentInChildren<PlayerSettingNameContainer>(true);
  if (!found) throw engine::SystemException("not find");
  return found->playerSettingName;
}

}  // namespace Quenvar::Game
