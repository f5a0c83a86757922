#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "game/spawning/SpawnerEntry.h"

namespace Quenvar::Game {

/// A world's spawn schedule. Designers write a few `configs` rows; the
/// editor expands them with `Refresh` into `entries`, which are stored in
/// the file and are all the game reads (it never expands at run time).
/// File form: {"type": "SpawnerSequence", "seed", "configs", "entries"}.
class SpawnerSequence : public engine::Asset {
 public:
  /// One authoring row.
  struct Config {
    /// The types to choose from; empty yields `Empty` entries.
    std::vector<InsectTypeId> ids;
    /// Delay range in seconds: x minimum, y maximum.
    engine::Vector2 delay{0, 0};
    /// How many entries the row yields.
    std::int32_t amount = 0;
    /// Comma-separated spawn lines to choose from, such as "0,2,5".
    std::string spawnIndex;

    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "ids", ids, 16);
      engine::Field(v, "delay", delay);
      engine::Require(v, "delay", delay.x >= 0 && delay.y >= 0 && delay.x <= 3600 && delay.y <= 3600,
                      "seconds must be from 0 to 3600");
      engine::Field(v, "amount", amount, 0, 1000);
      engine::Field(v, "spawnIndex", spawnIndex);
    }
  };

  /// The expansion's seed.
  std::int32_t seed = 0;
  std::vector<Config> configs;
  /// The expanded schedule.
  std::vector<SpawnerEntry> entries;

  /// On load, an entry's line above the last is refused at the config row
  /// that yields it (rows yield their `amount` entries in order), or at the
  /// entry when the rows do not account for it.
  void Visit(engine::FieldVisitor& v) override;

  /// The entry at `index` (0-based); throws engine::IndexOutOfRangeException
  /// outside the schedule.
  const SpawnerEntry& Get(std::int32_t index) const;
  /// Number of entries.
  std::int32_t Size() const { return static_cast<std::int32_t>(entries.size()); }
  /// Entries that create an insect (not `Empty`): the level's kill total.
  std::int32_t SizeNonEmpty() const;
  /// The distinct non-negative spawn lines of the entries, in order of first appearance.
  std::vector<std::int32_t> GetSpawnerIndexes() const;

  /// Rebuilds `entries` from `seed` and `configs`, drawing from a `PCGHash`
  /// (state = seed sign-extended, increment 987654321) type, line, then
  /// delay per entry; equal bounds draw nothing. A `spawnIndex` part that
  /// is not an integer, or a reversed delay range, throws and leaves
  /// `entries` as they were.
  void Refresh();
  /// The spawn lines of a row's `spawnIndex` text: split at "," (empty
  /// parts kept) and each part read as a decimal integer. Throws
  /// engine::SystemException (engine::OverflowException outside 32 bits)
  /// naming the text.
  static std::vector<std::int32_t> ParseSpawnIndexes(std::string_view text);
  /// Why a spawn line is refused, or nothing: a negative line means any, 0
  /// to kSpawnLineSlots - 1 name a slot, a line above the last is refused.
  /// `entry`, when given, is named after the line.
  static std::optional<std::string> SpawnLineRefusal(std::int32_t line,
                                                     std::optional<std::size_t> entry = std::nullopt);
  /// Refreshes every schedule asset of the project (chunks first): an
  /// editor operation that finds no asset at run time.
  static void FullRefresh();
};

}  // namespace Quenvar::Game
