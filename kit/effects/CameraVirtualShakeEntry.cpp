/*
 * Ties registration with the shake service to the component's enabled state and forwards each
 * shake to the impulse source.
 */
#include "kit/effects/CameraVirtualShakeEntry.h"

#include "engine/scene/GameObject.h"

namespace Quenvar::Sdk {

void CameraVirtualShakeEntry::Construct(ICameraVirtualShake& cvs) {
  _cvs = &cvs;
  _impuls = GetComponent<engine::ImpulseSource>();
}

void CameraVirtualShakeEntry::Shake(float force) { _impuls->GenerateImpulse(force); }

void CameraVirtualShakeEntry::OnEnable() {
  // An enable before `Construct` registers nothing.
  if (_cvs) _cvs->Register(*this);
}

void CameraVirtualShakeEntry::OnDisable() {
  if (_cvs) _cvs->UnRegister(*this);
}

}  // namespace Quenvar::Sdk
