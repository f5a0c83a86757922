#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// Process-wide facts about the running program that services read.
class Application {
 public:
  /// Folder for player data (the store's database file, preferences).
  static const std::string& persistentDataPath() { return dataPath_; }
  static void setPersistentDataPath(std::string path) { dataPath_ = std::move(path); }
  /// The default player-data folder: $XDG_DATA_HOME/antwall, else ~/.local/share/antwall.
  static std::string DefaultDataPath();

  /// Opens a link with the platform's URL opener: the window's system
  /// browser when a window has installed one, else the link is only logged.
  /// Only an absolute web address (see IsWebUrl) is passed on; anything else
  /// (files, scripts, other schemes, option-like text) is refused with a
  /// warning in the log, since the opener would act on it.
  static void OpenURL(const std::string& url);
  /// Whether `url` is an absolute "http" or "https" URL (scheme in any
  /// letter case) with a host, made only of printable ASCII without spaces.
  static bool IsWebUrl(std::string_view url);
  /// Replaces the URL opener (the window, tests); an empty one only logs.
  static void SetUrlOpener(std::function<void(const std::string&)> opener) { urlOpener_ = std::move(opener); }
  /// Whether the program runs inside an editor, where editor-only aids
  /// (simulated devices) apply. No editor ships: false unless a tool or a
  /// test says otherwise.
  static bool isEditor() { return isEditor_; }
  static void setIsEditor(bool value) { isEditor_ = value; }

 private:
  static inline std::string dataPath_ = ".";
  static inline std::function<void(const std::string&)> urlOpener_;
  static inline bool isEditor_ = false;
};

}  // namespace engine
