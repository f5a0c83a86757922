#pragma once
#include <cstdint>
#include <string>

namespace Quenvar::Game {

/// Which message slot shows a text.
enum class TutorialMessageKey : std::int32_t { None = 0, Bottom = 1, Top = 2, Center = 3 };

/// A coaching text for one slot; the steps fill the three fields. The bus
/// channel starts at `Empty`, which hides every slot.
struct TutorialMessage {
  TutorialMessageKey key = TutorialMessageKey::None;
  /// Already localized.
  std::string message;
  /// Whether the slot shows its continue button.
  bool withButton = false;

  static TutorialMessage Empty() { return {}; }
  /// False for the empty text, true for any other.
  bool IsActive() const { return !message.empty(); }
};

}  // namespace Quenvar::Game
