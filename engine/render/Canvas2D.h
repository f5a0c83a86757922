#pragma once
#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

class Sprite;

/// A flat drawing surface over the frame, for the UI: drawn after the
/// scene, in call order, in screen pixels with (0, 0) at the bottom left.
class Canvas2D {
 public:
  virtual ~Canvas2D() = default;
  /// Width and height of the target in pixels.
  virtual int width() const = 0;
  virtual int height() const = 0;
  /// Fills a rectangle with a colour (alpha blended).
  virtual void FillRect(const Rect& rect, Color color) = 0;
  /// Draws a sprite's whole image stretched over a rectangle, times tint.
  virtual void DrawSprite(const Rect& rect, const Sprite& sprite, Color tint = Color::White()) = 0;
  /// Draws part of a sprite's image stretched over a rectangle, times tint.
  /// `source` is in the image's pixels from its top-left corner (x right,
  /// y down) and may be fractional.
  virtual void DrawSpriteRegion(const Rect& rect, const Sprite& sprite, const Rect& source,
                                Color tint = Color::White()) = 0;
  /// Size in pixels of a one-style UTF-8 text at a pixel height (DejaVu Sans).
  virtual Vector2 MeasureText(std::string_view utf8, float pixelSize) = 0;
  /// Draws a one-style text whose box has its bottom-left corner at `bottomLeft`.
  virtual void DrawText(Vector2 bottomLeft, std::string_view utf8, float pixelSize, Color color) = 0;
};

}  // namespace engine
