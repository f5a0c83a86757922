#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "BuildSettings.h"
#include "FinishedTutorial.h"
#include "engine/platform/Application.h"

namespace bench {

/// A copy of assets/ with a benchmark's own files laid over it, and a fresh
/// player-data folder (the tutorial stored as finished) made the game's,
/// under a temporary folder removed at the end.
class OverlaidAssets {
 public:
  OverlaidAssets(const std::string& name, const std::filesystem::path& overlay)
      : root_(std::filesystem::temp_directory_path() / ("antwall-" + name + "-" + std::to_string(::getpid()))) {
    namespace fs = std::filesystem;
    fs::remove_all(root_);
    fs::create_directories(data());
    fs::copy(build_settings::kAssetsDir, assets(), fs::copy_options::recursive);
    fs::copy(overlay, assets(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    StoreFinishedTutorial(data());
    engine::Application::setPersistentDataPath(data().string());
  }
  ~OverlaidAssets() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }
  OverlaidAssets(const OverlaidAssets&) = delete;
  OverlaidAssets& operator=(const OverlaidAssets&) = delete;

  std::filesystem::path assets() const { return root_ / "assets"; }
  std::filesystem::path data() const { return root_ / "data"; }

 private:
  std::filesystem::path root_;
};

}  // namespace bench
