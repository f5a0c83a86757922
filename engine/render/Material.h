#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Math.h"

namespace engine {

/// Named colour and float properties a renderer draws with ("_BaseColor",
/// "_Color", "_Arc2"...). Loaded from an asset file
/// {"type": "Material", "colors": [{"name", "value"}], "floats": [{"name", "value"}]}
/// or made in code; copies are independent.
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

  /// Sets a colour property, adding it when absent.
  void SetColor(std::string_view name, Color value);
  /// Throws ArgumentException when the material has no such colour property.
  Color GetColor(std::string_view name) const;
  /// Sets a float property, adding it when absent.
  void SetFloat(std::string_view name, float value);
  /// Throws ArgumentException when the material has no such float property.
  float GetFloat(std::string_view name) const;
  /// Whether a colour or float property of that name exists.
  bool HasProperty(std::string_view name) const;

  /// The "_BaseColor" property, else "_Color", else white: the tint renderers apply.
  Color Tint() const;

  void Visit(FieldVisitor& v) override;

 private:
  const ColorProperty* FindColor(std::string_view name) const;
  const FloatProperty* FindFloat(std::string_view name) const;

  std::vector<ColorProperty> colors_;
  std::vector<FloatProperty> floats_;
};

}  // namespace engine
