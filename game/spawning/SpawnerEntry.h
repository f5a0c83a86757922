#pragma once
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "game/spawning/InsectTypeId.h"

namespace Quenvar::Game {

/// Spawn lines are numbered 0 to 15.
inline constexpr std::int32_t kSpawnLineSlots = 16;

/// One row of a spawn schedule.
struct SpawnerEntry {
  /// Seconds of game time to wait, counted from the release of the previous entry.
  float delay = 0;
  /// The insect to create, or `Empty` for a pure wait.
  InsectTypeId typeId = InsectTypeId::SmallAnt;
  /// The spawn line (0 to 15); any negative value means any registered line.
  /// The schedule checks the upper bound, naming the row the line came from.
  std::int32_t spawnIndex = 0;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "delay", delay, 0.f, 3600.f);
    engine::Field(v, "typeId", typeId);
    engine::Field(v, "spawnIndex", spawnIndex);
  }
  friend bool operator==(const SpawnerEntry&, const SpawnerEntry&) = default;
};

}  // namespace Quenvar::Game
