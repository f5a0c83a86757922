/*
 * Maps keys to names and back through one table indexed by the enumeration value, so both
 * directions agree.
 */
#include "engine/input/Key.h"

#include <array>

namespace engine {
namespace {

constexpr int kKeyCount = static_cast<int>(Key::Count);

constexpr std::array<std::string_view, kKeyCount> kNames = {
    "None",      "A",          "B",       "C",         "D",      "E",      "F",      "G",
    "H",         "I",          "J",       "K",         "L",      "M",      "N",      "O",
    "P",         "Q",          "R",       "S",         "T",      "U",      "V",      "W",
    "X",         "Y",          "Z",       "Digit0",    "Digit1", "Digit2", "Digit3", "Digit4",
    "Digit5",    "Digit6",     "Digit7",  "Digit8",    "Digit9", "Space",  "Escape", "Return",
    "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "F1",     "F2",     "F3",     "F4",
    "F5",        "F6",         "F7",      "F8",        "F9",     "F10",    "F11",    "F12"};

// The array size follows `Key::Count`, so a key added without a name leaves the last entry empty
// and stops the build here; a surplus name doesn't compile either.
static_assert(kNames.back() == "F12", "one name per key, in enumeration order");

}  // namespace

std::string_view KeyName(Key key) {
  int i = static_cast<int>(key);
  if (i < 0 || i >= kKeyCount) return kNames[0];
  return kNames[static_cast<std::size_t>(i)];
}

std::optional<Key> KeyFromName(std::string_view name) {
  // Starts at 1 to leave out "None", so an input file can't name it as a key.
  for (int i = 1; i < kKeyCount; ++i)
    if (kNames[static_cast<std::size_t>(i)] == name) return static_cast<Key>(i);
  return std::nullopt;
}

}  // namespace engine
