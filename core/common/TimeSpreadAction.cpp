/*
 * Spreads queued work over frames by moving a limited batch from the front of _actions into _batch
 * and running it from there.
 */
#include "core/common/TimeSpreadAction.h"

#include <algorithm>

namespace Sdk::TimeSpread {

TimeSpreadAction::TimeSpreadAction(std::int32_t tickInvokeCount) : _tickInvokeCount(tickInvokeCount) {}

void TimeSpreadAction::AddAction(std::function<void()> action) { _actions.push_back(std::move(action)); }

void TimeSpreadAction::LateTick() {
  if (_actions.empty() || _tickInvokeCount <= 0) return;
  const std::size_t count = std::min(_actions.size(), static_cast<std::size_t>(_tickInvokeCount));
  // Taken out first, so actions that queue more only append behind.
  _batch.clear();
  for (std::size_t i = 0; i < count; ++i) {
    _batch.push_back(std::move(_actions.front()));
    _actions.pop_front();
  }
  std::size_t i = 0;
  try {
    for (; i < _batch.size(); ++i) _batch[i]();
  } catch (...) {
    // Walks backwards to keep the order: if action 1 of a batch of 4 throws, 3 and then 2 are
    // pushed to the front, so 2 runs next.
    for (std::size_t k = _batch.size(); k > i + 1; --k) _actions.push_front(std::move(_batch[k - 1]));
    _batch.clear();
    throw;
  }
  _batch.clear();
}

}  // namespace Sdk::TimeSpread
