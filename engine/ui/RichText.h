#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace engine::ui {

/// One visible piece of a rich text: a run of characters in one colour, or
/// one inline sprite of the text's atlas.
struct TextRun {
  std::string text;            ///< UTF-8, empty for a sprite
  int spriteIndex = -1;        ///< >= 0 for `<sprite index=N>`
  std::optional<Color> color;  ///< from `<color=...>`, else the text's colour
  bool lineBreak = false;      ///< a "\n" ends the line here
};

/// Parses the markup this UI understands: `<color=#RRGGBB[AA]>`/`<color=name>`
/// … `</color>` and `<sprite index=N>`; other tags (`<b>`, `<size=…>`) are
/// dropped, text that is not a tag is kept as it is. `maxVisible` (−1 = all)
/// keeps that many characters, counted in code points, a sprite counting as
/// one and tags as none.
std::vector<TextRun> ParseRichText(std::string_view text, int maxVisible = -1);
/// The same into `runs`, whose elements are written over (no allocation once they have room).
void ParseRichText(std::string_view text, int maxVisible, std::vector<TextRun>& runs);

/// Visible characters of a rich text (code points and sprites, no tags).
int VisibleCharacterCount(std::string_view text);

}  // namespace engine::ui
