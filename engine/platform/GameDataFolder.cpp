#include "engine/platform/GameDataFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ProgramPath() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path() : self;
}

GameDataFolderSearch FindGameDataFolder(const std::filesystem::path& program, const std::string& sourceTree) {
  std::vector<std::filesystem::path> places;
  if (!program.empty())
    places.push_back((program.parent_path() / ".." / "share" / "antwall").lexically_normal());
  if (!sourceTree.empty()) places.push_back(std::filesystem::path(sourceTree).lexically_normal());
  GameDataFolderSearch search;
  for (const auto& place : places) {
    search.looked.push_back(place.string());
    std::error_code ec;
    if (search.folder.empty() && std::filesystem::is_regular_file(place / "project.json", ec)) {
      search.folder = place.string();
      break;
    }
  }
  return search;
}

}  // namespace engine
