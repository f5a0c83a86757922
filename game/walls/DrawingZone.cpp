/*
 * Looks up a zone's values in its profile by type and tints the zone's sprites with the colour
 * found.
 */
#include "game/walls/DrawingZone.h"

#include "engine/Exceptions.h"

namespace Quenvar::Game {

bool DrawingZoneProfile::Get(DrawingZoneType type, Config& config) const {
  for (const Config& c : configs)
    if (c.type == type) {
      config = c;
      return true;
    }
  if (configs.empty()) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
  config = configs.front();
  return false;
}

void DrawingZone::Start() {
  DrawingZoneProfile::Config config;
  // The fallback entry that Get writes on false is ignored here, so _selecetedConfig then keeps
  // its zero multiplier and cost.
  if (profile->Get(type, config)) {
    _selecetedConfig = config;
    UpdateColor();
  }
}

void DrawingZone::UpdateColor() {
  for (const SpriteConfig& s : sprites)
    if (auto* r = s.spriteRenderer.get()) {
      engine::Color c = _selecetedConfig.color;
      // Opacity comes from the sprite's own entry, not from the alpha of the zone colour.
      r->color = {c.r, c.g, c.b, s.alpha};
    }
}

}  // namespace Quenvar::Game
