#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/vcam/ImpulseSource.h"
#include "kit/effects/ICameraVirtualShake.h"

namespace Quenvar::Sdk {

/// A shaker on an object with an `engine::ImpulseSource`: registered with the
/// shake service while enabled, it turns each shake into an impulse.
class CameraVirtualShakeEntry final : public engine::Component, public ICameraVirtualShakeEntry {
 public:
  /// Keeps the service (which must outlive this component) and the impulse
  /// source of its own object.
  void Construct(ICameraVirtualShake& cvs);
  /// An impulse of `force`; throws NullReferenceException without an impulse source.
  void Shake(float force) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Handle<engine::ImpulseSource> _impuls;
  ICameraVirtualShake* _cvs = nullptr;
};

}  // namespace Quenvar::Sdk
