#pragma once
#include <cstdint>

#include "core/common/Option.h"
#include "engine/queries/Physics.h"
#include "engine/rx/Observables.h"
#include "engine/scene/GameObject.h"
#include "kit/input/IRayToType.h"

namespace Quenvar::SDK {

/// Deferred ray casts of unlimited length that look for a T on what they hit.
template <class T>
class RayToType final : public IRayToType<T> {
 public:
  /// The cast's mask is the complement of `layer` shifted left by eight bits
  /// (`layer` 1: every layer but layer 8).
  explicit RayToType(std::int32_t layer) : _layer(~(static_cast<std::uint32_t>(layer) << 8)) {}

  engine::rx::Observable<T*> Get(engine::Ray ray) override {
    std::uint32_t mask = _layer;
    Option<T*> none = _optionNone;
    return engine::rx::Observables::EveryFixedUpdate()
        .First()
        .Select([ray, mask, none](std::int64_t) {
          engine::RaycastHit hit;
          if (!engine::Physics::Raycast(ray, engine::Physics::kInfinity, mask, hit)) return none;
          T* found = hit.collider->gameObject().template GetComponent<T>();
          return found ? Option<T*>::Some(found) : none;
        })
        .Where([](const Option<T*>& o) { return !o.IsEmpty(); })
        .Select([](const Option<T*>& o) { return o.Value(); });
  }

  /// The mask the casts use.
  std::uint32_t LayerMask() const { return _layer; }

 private:
  std::uint32_t _layer;
  Option<T*> _optionNone = Option<T*>::None();
};

}  // namespace Quenvar::SDK
