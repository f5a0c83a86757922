#pragma once
#include <cstdint>

namespace Quenvar::Game {

/// The upgrade tracks.
enum class IdleLevelId : std::int32_t { None = 0, Hammer = 1, Life = 2, Force = 3 };

}  // namespace Quenvar::Game
