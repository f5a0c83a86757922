#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// A sprite (or a plain colour when none) filling its rectangle. A filled
/// image shows `fillAmount` of itself, horizontally, vertically or radially.
class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Filled = 1 };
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
