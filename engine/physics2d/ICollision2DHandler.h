#pragma once
#include "engine/physics2d/Collision2D.h"

namespace engine {

/// Implemented by components that want to hear of solid 2D contacts of
/// their object's colliders (or of the colliders attached to their body).
/// Called after the 2D step, never during it, so the handler may create,
/// move, disable or destroy bodies and colliders.
class ICollision2DHandler {
 public:
  virtual ~ICollision2DHandler() = default;
  /// A solid contact began in the last step.
  virtual void OnCollisionEnter2D(Collision2D& collision) = 0;
};

}  // namespace engine
