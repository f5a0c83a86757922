#include "core/common/MessageQuery.h"

#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

MessageContainer MessageQuery::GetInChildren(engine::GameObject& go) {
  std::vector<MessageContainer::Entry> messages;
  for (engine::Component* component : go.GetComponentsInChildren<engine::Component>(true))
    if (auto* trigger = dynamic_cast<IOnMessageTrigger*>(component)) messages.push_back({component, trigger});
  return MessageContainer(std::move(messages));
}

}  // namespace Quenvar::SDK
