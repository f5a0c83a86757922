#pragma once
#include <cstdint>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/render/Sprite.h"

namespace Quenvar::SDK {

/// The looks of a UIBetterButton: pressed offset, active looks, inactive look.
class UIBetterButtonProfile : public engine::Asset {
 public:
  struct Config {
    engine::AssetRef<engine::Sprite> up;
    engine::AssetRef<engine::Sprite> down;
    void Visit(engine::FieldVisitor& v) {
      engine::Field(v, "up", up);
      engine::Field(v, "down", down);
    }
  };

  engine::Vector3 pressOffset{0, 0, 0};
  std::vector<Config> Other;
  Config disable;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "pressOffset", pressOffset);
    engine::Field(v, "Other", Other, 64);
    engine::Require(v, "Other", !Other.empty(), "a button profile needs at least one look");
    engine::Field(v, "disable", disable);
  }

  /// The active look at index, wrapping past the end; throws
  /// IndexOutOfRangeException for a negative index or no looks.
  const Config& Get(std::int32_t index) const {
    if (Other.empty() || index < 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    return Other[static_cast<std::size_t>(index) % Other.size()];
  }
  const Config& Disable() const { return disable; }
  engine::Vector3 PressOffset() const { return pressOffset; }
};

}  // namespace Quenvar::SDK
