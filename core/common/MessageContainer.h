#pragma once
#include <vector>

#include "core/common/IOnMessageTrigger.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK {

/// The `IOnMessageTrigger` components found under one object, in hierarchy
/// order, to call together.
class MessageContainer {
 public:
  /// One gathered component: the handle tells whether it still exists.
  struct Entry {
    engine::Handle<engine::Component> component;
    IOnMessageTrigger* trigger = nullptr;
  };

  MessageContainer() = default;
  explicit MessageContainer(std::vector<Entry> messages) : messages(std::move(messages)) {}

  /// Calls `OnTriggerMessage()` on each held component in order; components
  /// destroyed since they were gathered are skipped.
  void Trigger() const;

  std::vector<Entry> messages;
};

}  // namespace Quenvar::SDK
