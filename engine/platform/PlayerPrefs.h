#pragma once
#include <string>

namespace engine {

/// The platform's small key-value preference store: integers and texts in
/// "prefs.json" of the player-data folder, written through at every change
/// (a temporary file renamed over the old one, so a crash leaves one or the
/// other). Main thread only.
class PlayerPrefs {
 public:
  PlayerPrefs() = delete;
  static bool HasKey(const std::string& key);
  /// The integer under key, or `defaultValue` when absent or not an integer.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetInt(const std::string& key, int value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = {});
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  /// Forgets what was read, so the next call reads the file of the current
  /// player-data folder again (tests switch folders).
  static void Reload();
};

}  // namespace engine
