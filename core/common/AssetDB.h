#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Asset;
}

namespace Quenvar::SDK {

/// The run-time side of two editor asset functions, so authoring code that
/// calls them (the spawn-schedule refreshes) builds and runs in the game:
/// there is no asset catalogue to search or rename at run time.
class AssetDB {
 public:
  AssetDB() = delete;

  /// Every asset of type T in the project: at run time none.
  template <class T>
  static std::vector<std::shared_ptr<T>> GetAllByType() {
    return {};
  }
  /// Renames an asset file: at run time nothing.
  static void Rename(engine::Asset& /*asset*/, const std::string& /*newName*/) {}
};

}  // namespace Quenvar::SDK
