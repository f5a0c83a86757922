#pragma once
#include "engine/math/Math.h"
#include "engine/math/Ray.h"
#include "engine/rx/Observable.h"

namespace Quenvar::Game {

/// Camera rays timed on the physics step.
class IRayCastProvider {
 public:
  virtual ~IRayCastProvider() = default;
  /// At the next physics step, the camera's ray through the screen point
  /// `position`; then the stream completes.
  virtual engine::rx::Observable<engine::Ray> GetObservable(engine::Vector2 position) = 0;
};

}  // namespace Quenvar::Game
