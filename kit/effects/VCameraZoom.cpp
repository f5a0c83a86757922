/*
 * Moves a virtual camera's follow offset gradually to a target looked up in a profile.
 */
#include "kit/effects/VCameraZoom.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Quenvar::Sdk::VCamera {

void VCameraZoom::Visit(engine::FieldVisitor& v) { engine::Field(v, "profile", profile); }

void VCameraZoom::Awake() {
  _vcam = &GetRequiredComponent<engine::VirtualCamera>();
  _currentOffset = _targetOffset = _vcam->followOffset;
  SetVal(0);
}

void VCameraZoom::SetVal(float val) { _targetOffset = profile->GetFollowOffset(val); }

void VCameraZoom::Update() {
  // With smooth 5 and a 0.02 s frame this is 0.1; the clamp stops a long frame from overshooting
  // the target.
  float k = engine::math::Clamp01(engine::Time::deltaTime() * profile->smooth);
  _currentOffset += (_targetOffset - _currentOffset) * k;
  _vcam->followOffset = _currentOffset;
}

}  // namespace Quenvar::Sdk::VCamera
