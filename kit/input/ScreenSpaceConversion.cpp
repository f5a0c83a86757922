/*
 * Converts between screen pixels and world points, using the near clip plane as the depth of a
 * screen point.
 */
#include "kit/input/ScreenSpaceConversion.h"

namespace Quenvar::SDK {

engine::Vector3 ScreenSpaceConversion::ScreenSpaceToWorldSpace(engine::Vector2 screenPoint) {
  return _camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, _camera.nearClipPlane()});
}

engine::Vector2 ScreenSpaceConversion::WorldSpaceToScreenSpace(engine::Vector3 worldPoint) {
  engine::Vector3 screen = _camera.WorldToScreenPoint(worldPoint);
  return {screen.x, screen.y};
}

// Dropping the depth on the way through the screen moves the point onto the near plane.
engine::Vector3 ScreenSpaceConversion::WorldSpaceToScreenNearPlan(engine::Vector3 worldPoint) {
  return ScreenSpaceToWorldSpace(WorldSpaceToScreenSpace(worldPoint));
}

}  // namespace Quenvar::SDK
