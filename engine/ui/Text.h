#pragma once
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/assets/EnumValues.h"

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