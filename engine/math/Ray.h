#pragma once
#include "engine/math/Math.h"

namespace engine {

/// A half line from origin along direction (unit length when built by the engine).
struct Ray {
  Vector3 origin{0, 0, 0};
  Vector3 direction{0, 0, 1};
  /// The point at distance t along the ray.
  Vector3 GetPoint(float t) const { return origin + direction * t; }
};

}  // namespace engine
