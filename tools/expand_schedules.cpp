// Expands the authoring rows (`seed`, `configs`) of schedule files into
// their `entries` and writes the files back; the game reads only the
// entries. scripts/expand-schedules builds and runs it.
//
// Usage: expand_schedules [FILE...]
// Without files it takes every .json under the source tree's
// assets/spawning/. A bad file is reported as "file: pointer: reason" and
// left as it was; the status is 1 when any file was bad.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/assets/AssetLoadException.h"
#include "game/spawning/SpawnerSequenceFile.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> DefaultFiles() {
  std::vector<std::string> files;
  for (const auto& item : fs::directory_iterator(fs::path(build_settings::kAssetsDir) / "spawning"))
    if (item.is_regular_file() && item.path().extension() == ".json") files.push_back(item.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

std::string ReadText(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw engine::AssetLoadException(file, "", "cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

/// Through a file beside it, so an interrupted run leaves the old text or the new.
void WriteText(const std::string& file, const std::string& text) {
  const std::string temporary = file + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) throw engine::AssetLoadException(file, "", "cannot be written");
  }
  fs::rename(temporary, file);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> files(argv + 1, argv + argc);
  if (!files.empty() && (files.front() == "-h" || files.front() == "--help")) {
    std::cout << "usage: expand_schedules [FILE...]   (default: every assets/spawning/*.json)\n";
    return 0;
  }
  try {
    if (files.empty()) files = DefaultFiles();
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  int status = 0;
  for (const std::string& file : files) {
    try {
      const std::string before = ReadText(file);
      const std::string after = Quenvar::Game::SpawnerSequenceFile::Expand(file, before);
      const auto entries = Quenvar::Game::SpawnerSequenceFile::Read(file, after).entries.size();
      if (after == before) {
        std::cout << file << ": " << entries << " entries, up to date\n";
      } else {
        WriteText(file, after);
        std::cout << file << ": " << entries << " entries, written\n";
      }
    } catch (const engine::AssetLoadException& e) {
      std::cerr << e.what() << "\n";
      status = 1;
    } catch (const std::exception& e) {
      std::cerr << file << ": " << e.what() << "\n";
      status = 1;
    }
  }
  return status;
}
