#pragma once
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "game/spawning/InsectTypeId.h"

namespace Quenvar::Game {

/// One row of a spawn schedule.
struct SpawnerEntry {
  /// Seconds of game time to wait, counted from the release of the previous entry.
  float delay = 0;
  /// The insect to create, or `Empty` for a pure wait.
  InsectTypeId typeId = InsectTypeId::SmallAnt;
  /// The spawn line (0 to 15); negative means any registered line.
  std::int32_t spawnIndex = 0;

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "delay", delay, 0.f, 3600.f);
    engine::Field(v, "typeId", typeId);
    engine::Field(v, "spawnIndex", spawnIndex, -1, 15);
  }
  friend bool operator==(const SpawnerEntry&, const SpawnerEntry&) = default;
};

}  // namespace Quenvar::Game
