#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Named colour, float and texture properties a renderer draws with
/// ("_BaseColor", "_Color", "_BaseMap", "_Arc2"...). Loaded from an asset file
/// {"type": "Material", "colors": [{"name", "value"}], "floats": [{"name", "value"}],
///  "textures": [{"name", "value": "<sprite asset>"}]}
/// or made in code; copies are independent (textures are shared, read-only).
class Material final : public Asset {
 public:
  struct ColorProperty {
    std::string name;
    Color value;
    void Visit(FieldVisitor& v);
  };
  struct FloatProperty {
    std::string name;
    float value = 0;
    void Visit(FieldVisitor& v);
  };
  struct TextureProperty {
    std::string name;
    AssetRef<Sprite> value;
    void Visit(FieldVisitor& v);
  };

  /// Sets a colour property, adding it when absent.
  void SetColor(std::string_view name, Color value);
  /// Throws ArgumentException when the material has no such colour property.
  Color GetColor(std::string_view name) const;
  /// Sets a float property, adding it when absent.
  void SetFloat(std::string_view name, float value);
  /// Throws ArgumentException when the material has no such float property.
  float GetFloat(std::string_view name) const;
  /// Sets a texture property (null clears the image), adding it when absent.
  void SetTexture(std::string_view name, std::shared_ptr<Sprite> texture);
  /// The texture of that name; null when absent or cleared.
  const Sprite* GetTexture(std::string_view name) const;
  /// Whether a colour, float or texture property of that name exists.
  bool HasProperty(std::string_view name) const;
  /// The "_BaseMap" texture, else "_MainTex": the image renderers map.
  const Sprite* MainTexture() const;

  /// The "_BaseColor" property, else "_Color", else white: the tint renderers
  /// apply. A material whose "_Surface" float is 0 is opaque: its tint's
  /// alpha is not used (drawn as 1), so a colour set with a low alpha still
  /// draws solid.
  Color Tint() const;

  void Visit(FieldVisitor& v) override;

 private:
  const ColorProperty* FindColor(std::string_view name) const;
  const FloatProperty* FindFloat(std::string_view name) const;

  std::vector<ColorProperty> colors_;
  std::vector<FloatProperty> floats_;
  std::vector<TextureProperty> textures_;
};

}  // namespace engine
