#include "engine/queries/Collider.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/queries/Physics.h"

namespace engine {

Collider::~Collider() = default;

void Collider::Visit(FieldVisitor& v) {
  Field(v, "center", center);
  Field(v, "isTrigger", isTrigger);
}

void Collider::OnEnable() { Physics::Current().Register(*this); }

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

}  // namespace engine
