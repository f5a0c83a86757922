#pragma once
#include "engine/rx/Disposable.h"

namespace engine {
class Canvas2D;
class RenderSystem;
}  // namespace engine

namespace engine::ui {

class Image;
class Text;

/// Draws every active canvas over the scene, back to front in hierarchy
/// order: images (sprite or colour; simple, sliced, tiled or filled) and
/// rich texts with their inline sprites, faded by
/// their canvas groups. Texts are sized by the canvas factor times their
/// element's own scale, so they shrink and grow with their boxes; a text
/// smaller than a pixel is not drawn.
class UiRenderer {
 public:
  explicit UiRenderer(RenderSystem& renderSystem);
  ~UiRenderer();
  UiRenderer(const UiRenderer&) = delete;
  UiRenderer& operator=(const UiRenderer&) = delete;

  /// Draws the UI onto a surface (the overlay calls it every frame).
  static void Draw(Canvas2D& canvas);

 private:
  rx::Disposable overlay_;
};

}  // namespace engine::ui
