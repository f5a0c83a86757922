#pragma once
#include <string>

namespace engine {

/// Whether the player's progress is being saved, for the whole process. A
/// store whose save fails says so here (logged once, with the reason, until
/// a save works again, which is logged too); the headless runner fails its
/// run when any save failed and the window shows a notice while saves fail.
/// Main thread only.
class SaveHealth {
 public:
  /// A save failed; `reason` says what and why (file and error).
  static void Failed(const std::string& reason);
  /// A save succeeded; after failures, says that saving works again.
  static void Saved();
  /// Whether the last save failed (progress is held in memory only).
  static bool Failing();
  /// Whether any save failed since the process started (or the last Reset).
  static bool AnyFailed();
  /// Forgets every failure (for tests).
  static void Reset();
};

}  // namespace engine
