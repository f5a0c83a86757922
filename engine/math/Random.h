#pragma once
#include <cstdint>

#include "engine/math/Math.h"

namespace engine {

/// The engine's general random generator: one process-wide sequence for
/// looks (scatter, jitter), never for gameplay that a seed must replay.
/// It starts from a fixed state, so a headless run draws the same values
/// every time. Main thread only.
class Random {
 public:
  /// Restarts the sequence from `seed`.
  static void InitState(std::uint32_t seed);
  /// A uniform float between `min` and `max`, both included (either order).
  static float Range(float min, float max);
  /// A uniform point of the disc of radius 1 (its edge included).
  static Vector2 insideUnitCircle();
  /// A uniform float in [0, 1], both included.
  static float value();
};

}  // namespace engine
