#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a quad in the object's local XY plane, centred on it: the sprite's
/// image when set (else the material's main texture, else a plain quad), in
/// `color` times the material tint; the image's alpha blends. With a
/// `tileSize` the image repeats once per that many local units from the
/// object's origin instead of stretching over the quad. Textured quads are
/// subdivided as their depth range needs, so they hold in perspective.
class SpriteRenderer final : public Renderer {
 public:
  AssetRef<Sprite> sprite;
  Color color = Color::White();
  /// Width and height of the quad in local units.
  Vector2 size{1, 1};
  /// Local units one repeat of the image covers in x and y; 0: stretched once.
  Vector2 tileSize{0, 0};

  void Emit(DrawList& list) const override;
  void Visit(FieldVisitor& v) override;
};

}  // namespace engine
