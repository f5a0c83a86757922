#pragma once
#include "core/common/MessageContainer.h"

namespace engine {
class GameObject;
}

namespace Quenvar::SDK {

/// Gathers the broadcast targets under an object.
class MessageQuery {
 public:
  MessageQuery() = delete;

  /// Every `IOnMessageTrigger` component on `go` and its descendants,
  /// inactive ones included, in hierarchy order.
  static MessageContainer GetInChildren(engine::GameObject& go);
};

}  // namespace Quenvar::SDK
