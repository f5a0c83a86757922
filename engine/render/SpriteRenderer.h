#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Draws a quad in the object's local XY plane, centred on it: the sprite's
/// image when set, else a plain quad, in `color` times the material tint.
class SpriteRenderer final : public Renderer {
 public:
  AssetRef<Sprite> sprite;
  Color color = Color::White();
  /// Width and height of the quad in local units.
  Vector2 size{1, 1};

  void Emit(DrawList& list) const override;
  void Visit(FieldVisitor& v) override;
};

}  // namespace engine
