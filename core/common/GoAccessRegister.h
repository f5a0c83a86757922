#pragma once
#include "core/common/GoAccess.h"
#include "core/common/GoAccessId.h"
#include "engine/scene/Component.h"

namespace Quenvar::SDK {

/// Registers its own object in the `GoAccess` registry under `id` at
/// injection, and removes that slot when the object is destroyed.
class GoAccessRegister : public engine::Component {
 public:
  /// The slot (editor value).
  GoAccessId id = GoAccessId::None;

  /// The injection method: keeps the registry and registers the object.
  void Construct(GoAccess& goAccess);
  void Visit(engine::FieldVisitor& v) override;

 private:
  GoAccess* _goAccess = nullptr;
};

}  // namespace Quenvar::SDK
