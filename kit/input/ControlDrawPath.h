#pragma once
#include <array>
#include <cstdint>

#include "engine/math/Math.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Handle.h"
#include "kit/input/Path.h"

namespace engine {
class Camera;
class Collider;
class InputSystem;
}  // namespace engine

namespace Quenvar::Game {

/// A drawing control: gesture reports → ground ray cast → obstacle probe → path stream.
class IControlDrawPath {
 public:
  virtual ~IControlDrawPath() = default;
  virtual engine::rx::Observable<IPath*> Observable() const = 0;
  virtual void Unlink() = 0;
};

/// The kit's complete drawing control: the path follows the finger on the
/// ground layer and completes on release or when it touches an obstacle.
class ControlDrawPath final : public IControlDrawPath {
 public:
  enum class Hit : std::int32_t { None = 0, Ok = 1, Overlap = 2 };
  struct HitResponse {
    engine::Vector3 Point{0, 0, 0};
    ControlDrawPath::Hit Hit = ControlDrawPath::Hit::None;
  };

  ControlDrawPath(std::uint32_t raycastLayer, std::uint32_t raycastBreakLayer, float minSqrDistance,
                  engine::Camera* camera, engine::InputSystem& input);
  ControlDrawPath(std::uint32_t raycastLayer, std::uint32_t raycastBreakLayer, float minSqrDistance,
                  engine::Camera* camera);
  ~ControlDrawPath() override;
  ControlDrawPath(const ControlDrawPath&) = delete;
  ControlDrawPath& operator=(const ControlDrawPath&) = delete;

  engine::rx::Observable<IPath*> Observable() const override { return _subject.AsObservable(); }
  void Unlink() override;
  /// What lies under a screen point.
  HitResponse Query(engine::Vector2 screen);
  bool IsTouchReset() const { return _isTouchReset; }

 private:
  void Press(engine::Vector2 screen);
  void Held(engine::Vector2 screen);
  void Release();

  engine::Handle<engine::Camera> _camera;
  bool _hasCamera;
  std::uint32_t _layer;
  std::uint32_t _layerBreak;
  Path _path;
  engine::rx::BehaviorSubject<IPath*> _subject;
  std::array<engine::Collider*, 1> _hits{};
  bool _isTouchReset = true;
  engine::rx::CompositeDisposable _links;
};

}  // namespace Quenvar::Game
