#pragma once
#include "engine/scene/Handle.h"
#include "kit/input/IRayCastProvider.h"

namespace engine {
class Camera;
}

namespace Quenvar::SDK {

/// Camera rays built in the physics step after the request.
class RayCastProvider final : public ::Quenvar::Game::IRayCastProvider {
 public:
  explicit RayCastProvider(engine::Camera* camera) : _camera(camera) {}

  /// Each subscription waits for the next fixed step, delivers the ray
  /// through (x, y) and completes; without a live camera it completes
  /// without a ray.
  engine::rx::Observable<engine::Ray> GetObservable(engine::Vector2 position) override;

 private:
  engine::Handle<engine::Camera> _camera;
};

}  // namespace Quenvar::SDK
