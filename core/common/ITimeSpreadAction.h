#pragma once
#include <functional>

namespace Sdk::TimeSpread {

/// Work queued to run a few items per frame instead of all at once.
class ITimeSpreadAction {
 public:
  virtual ~ITimeSpreadAction() = default;
  /// Queues `action` behind the others.
  virtual void AddAction(std::function<void()> action) = 0;
};

}  // namespace Sdk::TimeSpread
