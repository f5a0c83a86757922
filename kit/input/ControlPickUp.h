#pragma once
#include <array>
#include <cstdint>

#include "engine/input/InputSystem.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"
#include "kit/input/IControlPickUp.h"

namespace Quenvar::Game::Controls {

/// Reports which T (a component type) lies under a press: at each press
/// (touch or left button) the camera's ray through the point is cast with
/// unlimited length against the layer mask; a hit publishes {the T on the hit
/// collider's object or null, whether there is one}, a miss {null, false}.
/// Each release publishes {the component of the current report, false}.
template <class T>
class ControlPickUp final : public IControlPickUp<T> {
  static_assert(std::is_base_of_v<engine::Object, T>, "ControlPickUp picks scene components");

 public:
  /// Listens to the current input system (`engine::InputSystem::Current()`).
  /// Without a camera (or once it is destroyed) presses publish nothing.
  ControlPickUp(engine::Camera* camera, std::uint32_t layerMask)
      : ControlPickUp(camera, layerMask, engine::InputSystem::Current()) {}
  /// Listens to `gestures`, which must outlive it.
  ControlPickUp(engine::Camera* camera, std::uint32_t layerMask, engine::InputSystem& gestures)
      : _layerMask(layerMask), _camera(camera) {
    _handlers = {gestures.OnLeftButtonPressed().Subscribe([this](const engine::Vector2& p) { Press(p); }),
                 gestures.OnTouchBegan().Subscribe([this](const engine::Touch& t) { Press(t.position); }),
                 gestures.OnLeftButtonReleased().Subscribe([this](const engine::Vector2&) { Release(); }),
                 gestures.OnTouchEnded().Subscribe([this](const engine::Touch&) { Release(); })};
  }
  /// Detaches its four handlers.
  ~ControlPickUp() override {
    for (auto& h : _handlers) h.Dispose();
  }
  ControlPickUp(const ControlPickUp&) = delete;
  ControlPickUp& operator=(const ControlPickUp&) = delete;

  engine::rx::Observable<ControlPickUpData<T>> Observable() override { return _subject.AsObservable(); }

 private:
  void Press(engine::Vector2 p) {
    engine::Camera* cam = _camera.get();
    if (!cam) return;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(p), engine::Physics::kInfinity, _layerMask,
                                  _hits[0])) {
      _subject.OnNext({});
      return;
    }
    T* component = _hits[0].collider->gameObject().template GetComponent<T>();
    _subject.OnNext({engine::Handle<T>(component), component != nullptr});
  }
  void Release() { _subject.OnNext({_subject.Value().Component, false}); }

  std::uint32_t _layerMask;
  engine::Handle<engine::Camera> _camera;
  engine::rx::BehaviorSubject<ControlPickUpData<T>> _subject{ControlPickUpData<T>{}};
  std::array<engine::RaycastHit, 1> _hits{};
  std::array<engine::rx::Disposable, 4> _handlers;
};

}  // namespace Quenvar::Game::Controls
