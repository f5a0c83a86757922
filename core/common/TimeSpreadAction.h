#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "core/common/ITimeSpreadAction.h"
#include "engine/inject/ITickable.h"

namespace Sdk::TimeSpread {

/// Runs at most `tickInvokeCount` queued actions after every frame, oldest
/// first. Bind it and add it to the container's late-ticked services to
/// have it driven. Main thread only.
class TimeSpreadAction final : public ITimeSpreadAction, public engine::ILateTickable {
 public:
  explicit TimeSpreadAction(std::int32_t tickInvokeCount);

  void AddAction(std::function<void()> action) override;
  /// Runs the first min(queued, `tickInvokeCount`) actions in order and
  /// removes them; actions queued meanwhile wait for a later frame. An
  /// action that throws is removed with those before it, the exception
  /// leaves the call, and the rest of the batch stays first in the queue.
  void LateTick() override;

  std::int32_t tickInvokeCount() const { return _tickInvokeCount; }
  /// Actions waiting.
  std::size_t Count() const { return _actions.size(); }

 private:
  std::int32_t _tickInvokeCount;
  std::deque<std::function<void()>> _actions;
  std::vector<std::function<void()>> _batch;  // reused, so a tick does not allocate
};

}  // namespace Sdk::TimeSpread
