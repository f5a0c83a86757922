#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/vcam/VirtualCamera.h"
#include "kit/effects/CameraZoomProfile.h"
#include "kit/effects/IVCameraZoom.h"

namespace Quenvar::Sdk::VCamera {

/// Eases the follow offset of the `engine::VirtualCamera` on its object
/// toward the profile's offset for the last value set, every frame by the
/// fraction clamp01(frame delta × smooth) of the distance left.
class VCameraZoom final : public engine::Component, public IVCameraZoom {
 public:
  using RequiredComponents = engine::Requires<engine::VirtualCamera>;
  engine::AssetRef<CameraZoomProfile> profile;

  /// Starts from the rig's current offset and aims at the offset of 0.
  /// Throws InvalidOperationException("Component not found") without a rig.
  void Awake() override;
  void SetVal(float val) override;
  void Update() override;
  void Visit(engine::FieldVisitor& v) override;

 private:
  engine::Handle<engine::VirtualCamera> _vcam;
  engine::Vector3 _currentOffset{0, 0, 0};
  engine::Vector3 _targetOffset{0, 0, 0};
};

}  // namespace Quenvar::Sdk::VCamera
