#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/assets/EnumValues.h"

namespace engine::ui {

/// A sprite (or a plain colour when none) filling its rectangle. A simple
/// image stretches its sprite; a sliced one keeps the corners the sprite's
/// border cuts at their size (one sprite pixel per canvas unit, shrunk only
/// when the rectangle is smaller than two borders) and stretches the edges
/// and the middle; a tiled one repeats the sprite at its size from the
/// bottom-left corner. A filled image shows `fillAmount` of itself,
/// horizontally or vertically (a radial fill shows as a horizontal one),
/// cutting its sprite, drawn sliced when the sprite has a border.
class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 1, Sliced = 2, Tiled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };

  AssetRef<Sprite> sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  float fillAmount = 1;

  void Visit(FieldVisitor& v) override {
    Graphic::Visit(v);
    Field(v, "sprite", sprite);
    Field(v, "imageType", type);  // "type" names the component in files
    Field(v, "fillMethod", fillMethod);
    Field(v, "fillAmount", fillAmount);
  }
  /// Sizes the rectangle to the sprite's pixels; nothing without a sprite.
  void SetNativeSize();
};

}  // namespace engine::ui

template <>
struct engine::EnumValues<engine::ui::Image::Type> {
  static constexpr engine::ui::Image::Type values[] = {engine::ui::Image::Type::Simple, engine::ui::Image::Type::Filled,
                                                       engine::ui::Image::Type::Sliced, engine::ui::Image::Type::Tiled};
};
template <>
struct engine::EnumValues<engine::ui::Image::FillMethod> {
  static constexpr engine::ui::Image::FillMethod values[] = {engine::ui::Image::FillMethod::Horizontal,
                                                             engine::ui::Image::FillMethod::Vertical,
                                                             engine::ui::Image::FillMethod::Radial360};
};