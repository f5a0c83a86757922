#pragma once

namespace Quenvar::Sdk {

/// The one process-wide game-time scale. Gameplay timers, movers and
/// spawners read their deltas here so one number can freeze or resume the
/// level; interface tweens and delays read `engine::Time` instead.
class QvTime {
 public:
  QvTime() = delete;

  /// Game-time scale; 1 when the program starts. Stored unchanged (the game
  /// writes only 0 and 1). Main thread only.
  static inline float scale = 1.f;

  /// The engine's frame delta (the fixed delta inside a fixed step) times `scale`, in seconds.
  static float deltaTime();
  /// The engine's physics-step length times `scale`, in seconds.
  static float fixedDeltaTime();
};

}  // namespace Quenvar::Sdk
