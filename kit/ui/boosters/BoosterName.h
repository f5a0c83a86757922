#pragma once
#include <cstdint>
#include <string>

namespace Quenvar::IDS {

/// The one-shot power-ups of a puzzle level.
enum class BoosterName : std::int32_t {
  None = 0,
  Undo = 1,
  Hammer = 2,
  Box = 3,
  Shuffle = 4,
};

/// The member's name ("Undo"), or the number for a value outside the enumeration.
inline std::string ToString(BoosterName name) {
  switch (name) {
    case BoosterName::None:
      return "None";
    case BoosterName::Undo:
      return "Undo";
    case BoosterName::Hammer:
      return "Hammer";
    case BoosterName::Box:
      return "Box";
    case BoosterName::Shuffle:
      return "Shuffle";
  }
  return std::to_string(static_cast<std::int32_t>(name));
}

}  // namespace Quenvar::IDS
