#pragma once
#include <memory>
#include <string>

#include "engine/assets/AssetRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

namespace engine {

/// A rich text in the world (the markup of ui::ParseRichText): drawn as one
/// quad in the object's local XY plane, centred on it and projected by the
/// camera like a SpriteRenderer, so it sits on the map and shrinks with
/// distance. The text is rasterised into an image when it changes; lines
/// are centred.
class TextRenderer final : public Renderer {
 public:
  std::string text;
  /// Font size (the em) in local units; a line is about 1.17 of it high.
  float fontSize = 1;
  /// Colour of characters without a `<color>` tag; inline sprites keep theirs.
  Color color = Color::White();
  /// Sprites for `<sprite index=N>`; without it, or for an index it lacks,
  /// the sprite leaves its blank square.
  AssetRef<ui::SpriteAtlas> spriteAtlas;

  /// Pixels per em of the rasterised image: enough for a tag that fills a
  /// good part of the screen, small enough to rasterise on a text change.
  static constexpr int kPixelsPerEm = 64;

  /// Width and height in local units of the quad the current text draws
  /// (0 × 0 for an empty text). Throws SystemException when the font is
  /// missing.
  Vector2 Size() const;

  void Emit(DrawList& list) const override;
  void Visit(FieldVisitor& v) override;

 private:
  const Sprite* Image() const;

  // The rasterised text and what it was made from.
  mutable std::shared_ptr<Sprite> image_;
  mutable std::string imageKey_;
};

}  // namespace engine
