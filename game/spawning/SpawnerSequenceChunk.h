#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "game/spawning/SpawnerEntry.h"

namespace Quenvar::Game {

/// An authoring aid that builds `size` entries from weighted rows; nothing
/// reads it at run time. File form: {"type": "SpawnerSequenceChunk", "seed",
/// "size", "configs", "entries"}.
class SpawnerSequenceChunk : public engine::Asset {
 public:
  /// One weighted row.
  struct SpawnerConfig {
    InsectTypeId typeId = InsectTypeId::SmallAnt;
    /// Delay range in seconds: x minimum, y maximum.
    engine::Vector2 delay{0, 0};
    /// The row's weight: how many times it enters the pool.
    std::int32_t probability = 0;

    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "typeId", typeId);
      engine::Field(v, "delay", delay);
      engine::Field(v, "probability", probability);
    }
  };

  std::int32_t seed = 0;
  /// Entries to build.
  std::int32_t size = 0;
  std::vector<SpawnerConfig> configs;
  std::vector<SpawnerEntry> entries;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "seed", seed);
    engine::Field(v, "size", size);
    engine::Field(v, "configs", configs);
    engine::Field(v, "entries", entries);
  }

  /// The built entries.
  std::span<const SpawnerEntry> All() const { return entries; }
  /// Rebuilds `entries`: the rows repeated by weight, shuffled by seeded
  /// keys, then taken in turn `size` times with a drawn delay and line 0.
  /// Throws engine::IndexOutOfRangeException for an empty pool with a
  /// positive `size`, leaving `entries` as they were. Renames the asset
  /// (an editor operation, nothing at run time).
  void BuildResult();
};

}  // namespace Quenvar::Game
