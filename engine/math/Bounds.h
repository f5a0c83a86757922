#pragma once
#include "engine/math/Math.h"

namespace engine {

/// An axis-aligned box in world space, by its centre and half size.
struct Bounds {
  Vector3 center{0, 0, 0};
  Vector3 extents{0, 0, 0};  ///< half the size on each axis, never negative

  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  /// The box spanning two corners (min component-wise at or below max).
  static Bounds FromMinMax(Vector3 lo, Vector3 hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
};

}  // namespace engine
