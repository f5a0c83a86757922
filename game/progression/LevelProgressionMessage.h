#pragma once
#include <cstdint>

#include "engine/math/Math.h"
#include "kit/ui/Progression.h"

namespace Quenvar::Game {

/// The level's kill progress: `Total` is the number of non-empty entries
/// of its spawn schedule, `Current` the insects destroyed since the level
/// last started running; `worldPosition` is where the last counted insect
/// died ((0, 0, 0) in a message without a kill).
struct LevelProgressionMessage {
  ::Quenvar::SDK::Progression Progression;
  engine::Vector3 worldPosition{0, 0, 0};

  LevelProgressionMessage() = default;
  LevelProgressionMessage(std::int32_t total, std::int32_t current) : Progression(total, current) {}
  LevelProgressionMessage(::Quenvar::SDK::Progression progression, engine::Vector3 position)
      : Progression(progression), worldPosition(position) {}

  /// The same total with `killCount` destroyed, at (0, 0, 0).
  LevelProgressionMessage UpdateKill(std::int32_t killCount) const { return {Progression.Total, killCount}; }
};

}  // namespace Quenvar::Game
