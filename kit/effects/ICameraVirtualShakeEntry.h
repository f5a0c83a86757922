#pragma once

namespace Quenvar::Sdk {

/// One shaker of the camera shake service.
class ICameraVirtualShakeEntry {
 public:
  virtual ~ICameraVirtualShakeEntry() = default;
  virtual void Shake(float force) = 0;
};

}  // namespace Quenvar::Sdk
