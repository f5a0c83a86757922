/*
 * Places a camera rig each frame from its target and the summed impulse shakes.
 */
#include "engine/vcam/VirtualCamera.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/vcam/ImpulseSource.h"

namespace engine {

void VirtualCamera::Visit(FieldVisitor& v) {
  Field(v, "follow", follow);
  Field(v, "followOffset", followOffset);
}

void VirtualCamera::Awake() {
  AddTo(rx::Observables::EveryLateUpdate().Subscribe([this](std::int64_t) {
    // The subscription stays while the component is disabled, so each call has to check.
    if (enabled() && gameObject().activeInHierarchy()) Apply();
  }),
        *this);
}

void VirtualCamera::Apply() {
  Transform& tr = transform();
  // Without a target, last frame's shake is taken off first; otherwise the shakes would pile up
  // and the rig would drift.
  Vector3 base = follow ? follow->position() + followOffset : tr.position() - appliedShake_;
  appliedShake_ = ImpulseSource::TotalDisplacement(Time::time());
  tr.setPosition(base + appliedShake_);
}

}  // namespace engine
