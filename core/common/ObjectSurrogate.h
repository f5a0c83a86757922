#pragma once
#include "core/common/IObjectSurrogate.h"
#include "engine/scene/Handle.h"

namespace Quenvar::Sdk {

/// `IObjectSurrogate` over the object given at construction.
class ObjectSurrogate final : public IObjectSurrogate {
 public:
  /// Throws ArgumentException when `object` is null or already destroyed.
  explicit ObjectSurrogate(engine::Object* object);
  engine::Object* Value() const override;

 private:
  engine::Handle<engine::Object> _object;
};

}  // namespace Quenvar::Sdk
