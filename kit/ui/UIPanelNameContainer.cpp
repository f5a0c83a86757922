#include "kit/ui/UIPanelNameContainer.h"

#include <algorithm>

#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

bool UIPanelNameContainer::Contain(IDS::UIPanelName queryMatchName) const {
  return std::find(panelNames.begin(), panelNames.end(), queryMatchName) != panelNames.end();
}

bool UIPanelNameContainer::Contain(const std::vector<IDS::UIPanelName>& queryMatchName) const {
  return std::any_of(queryMatchName.begin(), queryMatchName.end(), [this](auto n) { return Contain(n); });
}

UIPanelNameContainer& UIPanelNameContainer::Find(const engine::GameObject& source) {
  if (auto* c = source.GetComponentInParent<UIPanelNameContainer>(true)) return *c;
  throw engine::SystemException("UIPanelNameContainer not found");
}

}  // namespace Quenvar::SDK
