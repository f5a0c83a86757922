#pragma once
#include "engine/math/Math.h"

namespace engine {

class Collider;

/// The nearest surface a ray cast met. The collider pointer is valid for
/// the rest of the frame at least; keep a Handle to hold it longer.
struct RaycastHit {
  Vector3 point{0, 0, 0};   ///< world point where the ray enters the collider
  Vector3 normal{0, 0, 0};  ///< outward unit normal of the surface there
  float distance = 0.f;     ///< from the ray's origin, in world units
  Collider* collider = nullptr;
};

}  // namespace engine
