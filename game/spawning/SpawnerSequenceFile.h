#pragma once
#include <string>

#include "game/spawning/SpawnerSequence.h"

namespace Quenvar::Game {

/// A schedule file as the expansion tool (tools/expand_schedules) reads and
/// writes it. Every failure is an engine::AssetLoadException naming `file`,
/// the JSON pointer of the offending value and the reason.
class SpawnerSequenceFile {
 public:
  SpawnerSequenceFile() = delete;

  /// The schedule that `text` (the content of `file`) holds, with the asset
  /// loader's checks: the type, the kind of every field, no unknown field.
  static SpawnerSequence Read(const std::string& file, const std::string& text);

  /// The new text of a schedule file: `entries` replaced by what `Refresh`
  /// makes of its `seed` and `configs`, every other field as it stands; rows
  /// and entries one a line. A row that stops the expansion (a `spawnIndex`
  /// part that is not an integer, a reversed `delay`) is reported at that
  /// field of that row.
  static std::string Expand(const std::string& file, const std::string& text);
};

}  // namespace Quenvar::Game
