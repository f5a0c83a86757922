#include "kit/ui/tutorial/TutoFinger.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Quenvar::SDK {

void TutoFinger::Visit(engine::FieldVisitor& v) { engine::Field(v, "syncSpeed", syncSpeed); }

void TutoFinger::Update() {
  engine::Transform& tr = transform();
  tr.setPosition(engine::math::Lerp(tr.position(), _target, engine::Time::deltaTime() * syncSpeed));
}

}  // namespace Quenvar::SDK
