#include "engine/vcam/VirtualCamera.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/time/Time.h"
#include "engine/vcam/ImpulseSource.h"

namespace engine {

void VirtualCamera::Visit(FieldVisitor& v) {
  Field(v, "follow", follow);
  Field(v, "followOffset", followOffset);
}

void VirtualCamera::LateUpdate() {
  Transform& tr = transform();
  Vector3 base = follow ? follow->position() + followOffset : tr.position() - appliedShake_;
  appliedShake_ = ImpulseSource::TotalDisplacement(Time::time());
  tr.setPosition(base + appliedShake_);
}

}  // namespace engine
