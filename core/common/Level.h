#pragma once
#include <cstdint>

namespace Quenvar::SDK {

/// The level state published after every synchronisation. `Number` 0 only in
/// the channel's initial value: no level synchronised yet.
struct Level {
  std::int32_t Number = 0;
  std::int32_t RestartCount = 0;
  std::int32_t FailCount = 0;
  bool IsBoss = false;
  std::int32_t LoopCount = 0;

  Level() = default;
  /// Arguments in the order number, loopCount, restartCount, failCount, isBoss.
  Level(std::int32_t number, std::int32_t loopCount, std::int32_t restartCount, std::int32_t failCount, bool isBoss)
      : Number(number), RestartCount(restartCount), FailCount(failCount), IsBoss(isBoss), LoopCount(loopCount) {}
  friend bool operator==(const Level&, const Level&) = default;
};

}  // namespace Quenvar::SDK
