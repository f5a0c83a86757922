/*
 * Turns a screen position into a one-shot stream of a camera ray.
 */
#include "kit/input/RayCastProvider.h"

#include "engine/render/Camera.h"
#include "engine/rx/Observables.h"

namespace Quenvar::SDK {

engine::rx::Observable<engine::Ray> RayCastProvider::GetObservable(engine::Vector2 position) {
  // Captured by copy, so the stream needs no provider and checks the camera only when the step
  // fires.
  engine::Handle<engine::Camera> camera = _camera;
  return engine::rx::Observables::EveryFixedUpdate()
      .First()
      .Where([camera](std::int64_t) { return camera.get() != nullptr; })
      .Select([camera, position](std::int64_t) { return camera->ScreenPointToRay(position); });
}

}  // namespace Quenvar::SDK
