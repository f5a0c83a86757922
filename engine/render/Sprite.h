#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace engine {

/// An image to draw: RGBA pixels decoded from a PNG, or rasterised from an
/// SVG, under the assets folder. Asset file: {"type": "Sprite", "texture":
/// "art/name.svg", "size": [w, h], "border": [left, bottom, right, top]};
/// `size` (pixels) is the raster size of an SVG (0 for a side: kept in
/// proportion; absent: the drawing's own size) and must be absent for a PNG,
/// which keeps its own; `border` (pixels) is for 9-slice drawing. A bad or
/// missing image fails the load with the image's path and the decoder's
/// reason, a border that does not fit the image with /border.
class Sprite final : public Asset {
 public:
  /// Decodes a PNG file (a full path); throws AssetLoadException naming it.
  static std::shared_ptr<Sprite> LoadPng(const std::string& fullPath);
  /// Decodes a PNG or rasterises an SVG (by the name's ending) at width ×
  /// height pixels (0: the drawing's own or in proportion; SVG only).
  /// Throws AssetLoadException naming the file and the reason.
  static std::shared_ptr<Sprite> LoadImage(const std::string& fullPath, int width = 0, int height = 0);
  /// A sprite over given pixels, 4 bytes (R, G, B, A) per pixel, rows top first.
  static std::shared_ptr<Sprite> FromPixels(int width, int height, std::vector<std::uint8_t> rgba);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }
  /// 9-slice borders in pixels from each edge: x left, y bottom, z right,
  /// w top. The corners they cut keep their size when the sprite is drawn
  /// sliced; all zero for a sprite that only stretches.
  Vector4 border() const { return border_; }
  /// Sets the borders; throws ArgumentException when one is negative or a
  /// pair is wider than the image.
  void setBorder(Vector4 border);
  /// The image's path under the assets folder (empty for sprites made in code).
  const std::string& texture() const { return texture_; }
  /// Unique for the run; the renderer keys its texture cache on it.
  std::uint64_t id() const { return id_; }
  /// The part of the image holding every texel that is not wholly
  /// transparent, a texel wider on each side where there is room, as UVs
  /// (v down): x, y the first corner, z, w the second. Drawing only it
  /// leaves the same pixels. All zero for an image with nothing to show.
  Vector4 visibleUV() const;

  void Visit(FieldVisitor& v) override;

  Sprite();

  /// The largest number an SVG may hold, either sign (the shipped art stays
  /// below 2,000), and the most elements it may have.
  static constexpr double kMaxSvgNumber = 1'000'000;
  static constexpr std::size_t kMaxSvgElements = 10'000;
  /// Refuses SVG text the decoder must not see: a number (of any attribute
  /// but names and references) beyond kMaxSvgNumber, or more than
  /// kMaxSvgElements elements. Throws AssetLoadException for `shownPath`.
  static void CheckSvgText(const std::string& text, const std::string& shownPath);

 private:
  void Decode(const std::string& fullPath, const std::string& shownPath, int width, int height);

  std::string texture_;
  Vector2Int size_{0, 0};
  int width_ = 0, height_ = 0;
  std::vector<std::uint8_t> pixels_;
  Vector4 border_{0, 0, 0, 0};
  std::uint64_t id_;
  mutable bool visibleKnown_ = false;
  mutable Vector4 visible_{0, 0, 1, 1};
};

}  // namespace engine
