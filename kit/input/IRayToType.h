#pragma once
#include "engine/math/Ray.h"
#include "engine/rx/Observable.h"

namespace Quenvar::SDK {

/// A ray cast timed on the physics step, answering with a component type.
template <class T>
class IRayToType {
 public:
  virtual ~IRayToType() = default;
  /// At the next physics step, casts `ray`; delivers the T on the object of
  /// the nearest collider hit, when it has one, then completes. The pointer
  /// is valid during the delivery.
  virtual engine::rx::Observable<T*> Get(engine::Ray ray) = 0;
};

}  // namespace Quenvar::SDK
