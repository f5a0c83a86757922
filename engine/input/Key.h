#pragma once
#include <optional>
#include <string_view>

namespace engine {

/// The keyboard keys the engine reports. `Count` is not a key.
enum class Key {
  None = 0,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  Digit0,
  Digit1,
  Digit2,
  Digit3,
  Digit4,
  Digit5,
  Digit6,
  Digit7,
  Digit8,
  Digit9,
  Space,
  Escape,
  Return,
  LeftArrow,
  RightArrow,
  UpArrow,
  DownArrow,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
  Count
};

/// The key's name as input files write it: "A".."Z", "Digit0".."Digit9",
/// "Space", "Escape", "Return", "LeftArrow", "RightArrow", "UpArrow",
/// "DownArrow", "F1".."F12"; "None" for `None` and anything out of range.
std::string_view KeyName(Key key);
/// The key with that exact name (case-sensitive); empty for an unknown name
/// and for "None".
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace engine
