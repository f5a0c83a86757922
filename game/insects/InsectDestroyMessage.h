#pragma once
#include "engine/math/Math.h"

namespace Quenvar::Game {

/// Published each time an insect dies. The channel's zero value has
/// `active` false and means no death.
struct InsectDestroyMessage {
  /// Where the insect was when it died.
  engine::Vector3 position{0, 0, 0};
  /// True for a real death.
  bool active = false;

  InsectDestroyMessage() = default;
  InsectDestroyMessage(engine::Vector3 position, bool active) : position(position), active(active) {}
};

}  // namespace Quenvar::Game
