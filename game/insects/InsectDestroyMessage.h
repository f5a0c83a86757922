#pragma once
#include "engine/math/Math.h"

namespace Quenvar::Game {

/// Announces an insect's death: where it was, and `active` true for a real
/// death (the channel's initial value has it false).
struct InsectDestroyMessage {
  engine::Vector3 position{0, 0, 0};
  bool active = false;

  InsectDestroyMessage() = default;
  InsectDestroyMessage(engine::Vector3 position, bool active) : position(position), active(active) {}
};

}  // namespace Quenvar::Game
