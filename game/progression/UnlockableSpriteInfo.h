#pragma once
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/render/TextRenderer.h"

namespace Quenvar::Game {

/// The price tag of a buyable map object: a rich text on the map with the
/// currency's inline sprite before the price.
class UnlockableSpriteInfo : public engine::Component {
 public:
  /// The tag's rich text, drawn in the world.
  engine::Handle<engine::TextRenderer> text;
  /// The currency icon's inline sprite in the text's atlas.
  std::int32_t spriteIndex = 0;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "text", text);
    engine::Field(v, "spriteIndex", spriteIndex, -1, 1000);
  }
  /// The text becomes "<sprite index={spriteIndex}> {price}". Throws
  /// NullReferenceException when `text` is missing.
  void SetPrice(std::int32_t price);
};

}  // namespace Quenvar::Game
