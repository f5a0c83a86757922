#pragma once
#include <cstdint>

#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "kit/ui/UIItemExplosionType.h"

namespace Quenvar::IDS {

/// The bus request for one reward-icon burst.
struct UIItemExplosionCommand {
  /// Which burst; `None` plays nothing.
  UIItemExplosionType Type = UIItemExplosionType::None;
  /// Icons to launch; 0 or less launches every icon of the type's pool.
  std::int32_t maxQuantity = 0;
  /// Where every icon starts when `customPosition` is set, used as the
  /// icons' world position (a screen point on a pixel-unit canvas).
  engine::Vector2 startPosition{0, 0};
  bool customPosition = false;
  /// Multiplier of the flight time; 0 counts as 1.
  float durationMult = 0;

  /// {type, every icon, (0, 0), no custom start, multiplier 1}.
  static UIItemExplosionCommand Simple(UIItemExplosionType refType) { return {refType, 0, {0, 0}, false, 1}; }

  void Visit(engine::FieldVisitor& v) {
    engine::Field(v, "Type", Type);
    engine::Field(v, "maxQuantity", maxQuantity);
    engine::Field(v, "startPosition", startPosition);
    engine::Field(v, "customPosition", customPosition);
    engine::Field(v, "durationMult", durationMult);
  }
  friend bool operator==(const UIItemExplosionCommand&, const UIItemExplosionCommand&) = default;
};

}  // namespace Quenvar::IDS
