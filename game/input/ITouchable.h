#pragma once

namespace Quenvar {

/// A scene object that answers taps; it must be on the "Touchable" layer,
/// with a collider, for the tap rays to find it.
class ITouchable {
 public:
  virtual ~ITouchable() = default;
  /// Called once per tap that the ray reaches.
  virtual void Touch() = 0;
};

}  // namespace Quenvar
