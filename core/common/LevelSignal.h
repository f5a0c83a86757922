#pragma once
#include <cstdint>

namespace Quenvar::SDK {

/// A level command on the bus; subscribers ignore `None` (the channel's start).
enum class LevelSignal : std::int32_t {
  None = 0,
  SyncState = 1,
  Complete = 2,
  Fail = 3,
  Restart = 4,
  Start = 5,
  Skip = 6,
};

}  // namespace Quenvar::SDK
