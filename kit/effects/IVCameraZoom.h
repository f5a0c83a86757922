#pragma once

namespace Quenvar::Sdk::VCamera {

/// A zoom driven by one value.
class IVCameraZoom {
 public:
  virtual ~IVCameraZoom() = default;
  /// The value whose follow offset the camera eases toward.
  virtual void SetVal(float val) = 0;
};

}  // namespace Quenvar::Sdk::VCamera
