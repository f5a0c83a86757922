#pragma once
#include <string>

namespace engine {

/// Process-wide facts about the running program that services read.
class Application {
 public:
  /// Folder for player data (the store's database file, preferences).
  static const std::string& persistentDataPath() { return dataPath_; }
  static void setPersistentDataPath(std::string path) { dataPath_ = std::move(path); }
  /// The default player-data folder: $XDG_DATA_HOME/antwall, else ~/.local/share/antwall.
  static std::string DefaultDataPath();

  /// Whether the program runs inside an editor, where editor-only aids
  /// (simulated devices) apply. No editor ships: false unless a tool or a
  /// test says otherwise.
  static bool isEditor() { return isEditor_; }
  static void setIsEditor(bool value) { isEditor_ = value; }

 private:
  static inline std::string dataPath_ = ".";
  static inline bool isEditor_ = false;
};

}  // namespace engine
