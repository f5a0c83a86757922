#include "core/common/GoAccessRegister.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

void GoAccessRegister::Construct(GoAccess& goAccess) {
  _goAccess = &goAccess;
  goAccess.Register(id, &gameObject());
  // Tied to the object, not to OnDestroy: an object destroyed before its
  // first Awake must still leave the registry. The scene's objects are
  // destroyed before its container frees the registry.
  gameObject().OnDestroyed([registry = &goAccess, slot = id] { registry->Remove(slot); });
}

void GoAccessRegister::Visit(engine::FieldVisitor& v) { engine::Field(v, "id", id); }

}  // namespace Quenvar::SDK
