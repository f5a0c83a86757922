#pragma once
#include <cstdint>

namespace Quenvar::Game {

/// Kinds of collection goal; a game adds its own and moves `kLastGoalId` to the largest.
enum class GoalId : std::int32_t {
  None = 0,
};

/// The largest member of GoalId.
inline constexpr GoalId kLastGoalId = GoalId::None;

}  // namespace Quenvar::Game
