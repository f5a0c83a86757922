#pragma once

namespace Quenvar::SDK {

/// A component that reacts to a broadcast gathered by `MessageQuery`.
class IOnMessageTrigger {
 public:
  virtual ~IOnMessageTrigger() = default;
  /// Called by `MessageContainer::Trigger`.
  virtual void OnTriggerMessage() = 0;
};

}  // namespace Quenvar::SDK
