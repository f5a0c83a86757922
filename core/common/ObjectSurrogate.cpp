/*
 * Holds one engine object through a handle.
 */
#include "core/common/ObjectSurrogate.h"

#include "engine/Exceptions.h"

namespace Quenvar::Sdk {

ObjectSurrogate::ObjectSurrogate(engine::Object* object) : _object(object) {
  // Tests the handle rather than the pointer, so an already destroyed object is refused too.
  if (!_object) throw engine::ArgumentException("ObjectSurrogate needs an object");
}

engine::Object* ObjectSurrogate::Value() const { return _object.get(); }

}  // namespace Quenvar::Sdk
