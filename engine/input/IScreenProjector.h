#pragma once
#include "engine/math/Math.h"

namespace engine {

/// What input needs of a camera: its projection between the world and the
/// screen. Screen points are pixels with (0, 0) at the bottom left, y up; the
/// z of a screen point is the distance in world units in front of the camera.
class IScreenProjector {
 public:
  virtual ~IScreenProjector() = default;
  /// The screen point (x, y) where `world` shows, and its depth as z.
  virtual Vector3 WorldToScreenPoint(Vector3 world) const = 0;
  /// The world point that shows at (x, y) at depth z in front of the camera.
  virtual Vector3 ScreenToWorldPoint(Vector3 screenWithDepth) const = 0;
  /// Distance from the camera to its near clip plane, in world units.
  virtual float nearClipPlane() const = 0;
};

}  // namespace engine
