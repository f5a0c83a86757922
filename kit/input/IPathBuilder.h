#pragma once
#include "engine/math/Math.h"

namespace Quenvar::Game {

/// The write side of a drawn path.
class IPathBuilder {
 public:
  virtual ~IPathBuilder() = default;
  /// Starts a new stroke at `point` (one point in use, not completed).
  virtual void Reset(engine::Vector3 point) = 0;
  /// Extends the stroke with the finger's `point`, thinned by the path's spacing.
  virtual void Add(engine::Vector3 point) = 0;
};

}  // namespace Quenvar::Game
