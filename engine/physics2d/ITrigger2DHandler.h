#pragma once

namespace engine {

class Collider2D;

/// Implemented by components that want to hear when a 2D sensor contact
/// begins on their object (either side of the pair may be the sensor).
/// Called after the 2D step, never during it.
class ITrigger2DHandler {
 public:
  virtual ~ITrigger2DHandler() = default;
  /// `other` began to overlap one of this object's colliders in the last step.
  virtual void OnTriggerEnter2D(Collider2D& other) = 0;
};

}  // namespace engine
