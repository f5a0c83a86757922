#pragma once
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/EnumValues.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine::ui {

/// A rich text in its rectangle (see ParseRichText for the markup).
class Text : public Graphic {
 public:
  enum class Alignment { Left = 0, Center = 1, Right = 2 };

  std::string text;
  float fontSize = 36;  ///< canvas units
  Alignment alignment = Alignment::Center;
  /// Characters shown, counted without tags; −1 shows all.
  int maxVisibleCharacters = -1;
  /// Sprites for `<sprite index=N>`.
  AssetRef<SpriteAtlas> spriteAtlas;

  /// The UI renderer's parse and measure of the text, kept between frames
  /// (not a field): parsed again when the text or its visible count
  /// changes, measured again when its pixel size does.
  struct Layout {
    std::string text;
    int maxVisible = -2;  // none parsed yet
    float px = -1;        // none measured yet
    std::vector<TextRun> runs;
    std::vector<float> widths;      // each run's, 0 for a line break
    std::vector<float> lineWidths;  // each line's
    float lineHeight = 0;
    const void* measuredOn = nullptr;  // the surface that measured it
  };
  mutable Layout layout;

  void Visit(FieldVisitor& v) override {
    Graphic::Visit(v);
    Field(v, "text", text);
    Field(v, "fontSize", fontSize, 1.f, 1000.f);
    Field(v, "alignment", alignment);
    Field(v, "maxVisibleCharacters", maxVisibleCharacters);
    Field(v, "spriteAtlas", spriteAtlas);
  }
};

}  // namespace engine::ui

template <>
struct engine::EnumValues<engine::ui::Text::Alignment> {
  static constexpr engine::ui::Text::Alignment values[] = {
      engine::ui::Text::Alignment::Left, engine::ui::Text::Alignment::Center, engine::ui::Text::Alignment::Right};
};