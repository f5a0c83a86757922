#pragma once
#include "engine/math/Math.h"

namespace Quenvar::SDK {

/// Converts points between the screen (pixels, (0, 0) bottom left, y up) and
/// the world through the game camera.
class IScreenSpaceConversion {
 public:
  virtual ~IScreenSpaceConversion() = default;
  /// The world point on the camera's near clip plane that shows at `screenPoint`.
  virtual engine::Vector3 ScreenSpaceToWorldSpace(engine::Vector2 screenPoint) = 0;
  /// Where `worldPoint` shows on the screen; its depth is dropped.
  virtual engine::Vector2 WorldSpaceToScreenSpace(engine::Vector3 worldPoint) = 0;
  /// The point on the camera's near plane that shows at the same screen spot
  /// as `worldPoint`.
  virtual engine::Vector3 WorldSpaceToScreenNearPlan(engine::Vector3 worldPoint) = 0;
};

}  // namespace Quenvar::SDK
