#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

/// Where a search for the game's data folder (the one holding
/// `project.json`) looked, and what it found.
struct GameDataFolderSearch {
  /// The first folder that holds `project.json`; empty when none does.
  std::string folder;
  /// Every folder looked in, in order.
  std::vector<std::string> looked;
};

/// This program's own file (`/proc/self/exe`, links resolved); empty when
/// the system does not say.
std::filesystem::path ProgramPath();

/// Finds the data of a program at `program`: beside it, in
/// `../share/antwall` (an installed program, `bin/` next to `share/`), then
/// in `sourceTree` (a program in a build folder uses its source tree's
/// `assets/`). An empty `program` skips the first place.
GameDataFolderSearch FindGameDataFolder(const std::filesystem::path& program, const std::string& sourceTree);

}  // namespace engine
