#pragma once
#include "kit/effects/ICameraVirtualShakeEntry.h"

namespace Quenvar::Sdk {

/// Broadcasts a camera shake to every registered entry.
class ICameraVirtualShake {
 public:
  virtual ~ICameraVirtualShake() = default;
  /// Adds `entry` once; registering it again changes nothing.
  virtual void Register(ICameraVirtualShakeEntry& entry) = 0;
  virtual void UnRegister(ICameraVirtualShakeEntry& entry) = 0;
  /// Calls `Shake(force)` on every registered entry, in registration order.
  virtual void Shake(float force) = 0;
};

}  // namespace Quenvar::Sdk
