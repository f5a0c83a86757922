#pragma once
#include "engine/math/Math.h"

namespace engine {

/// Where a touch stands in the current frame.
enum class TouchPhase {
  Began,       ///< the touch's first frame
  Moved,       ///< held, and the finger moved since the last frame
  Stationary,  ///< held, and the finger did not move
  Ended,       ///< the finger was lifted: the touch's last frame
  Canceled,    ///< the system took the touch away: its last frame, and no Ended follows
};

/// One finger in one frame.
struct Touch {
  int fingerId = 0;        ///< the platform's number for the finger, stable while it touches
  Vector2 position{0, 0};  ///< screen pixels, (0, 0) bottom left, y up
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
