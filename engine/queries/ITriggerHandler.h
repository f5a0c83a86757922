#pragma once

namespace engine {

class Collider;

/// Implemented by components on the object of a 3D trigger collider. Enter
/// and stay come in each fixed step after the 2D physics; exit comes in the
/// step the occupant is found outside, or at once when the occupant is
/// disabled or destroyed (it may then be dead, but is still readable during
/// the call). A disabled or destroyed trigger hears nothing more.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  /// `other` is inside now and was not at the last step.
  virtual void OnTriggerEnter(Collider& other) { (void)other; }
  /// `other` is inside; every fixed step, the entering one included.
  virtual void OnTriggerStay(Collider& other) { (void)other; }
  /// `other` was inside and is not any more.
  virtual void OnTriggerExit(Collider& other) { (void)other; }
};

}  // namespace engine
