/*
 * Turns touch and left-button gestures into a path drawn on the ground. Press and hold positions
 * go through Query, whose answer decides whether the path starts, grows or completes, and the
 * subject then publishes the same path pointer each time. Subscribers therefore read the one path
 * in its current state, not a snapshot.
 */
#include "kit/input/ControlDrawPath.h"

#include "engine/input/InputSystem.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"

namespace Quenvar::Game {

ControlDrawPath::ControlDrawPath(std::uint32_t raycastLayer, std::uint32_t raycastBreakLayer, float minSqrDistance,
                                 engine::Camera* camera)
    : ControlDrawPath(raycastLayer, raycastBreakLayer, minSqrDistance, camera, engine::InputSystem::Current()) {}

ControlDrawPath::ControlDrawPath(std::uint32_t raycastLayer, std::uint32_t raycastBreakLayer, float minSqrDistance,
                                 engine::Camera* camera, engine::InputSystem& input)
    : _camera(camera), _hasCamera(camera != nullptr), _layer(raycastLayer), _layerBreak(raycastBreakLayer),
      _path(1024, minSqrDistance), _subject(&_path) {
  _links.Add(input.OnTouchBegan().Subscribe([this](const engine::Touch& t) { Press(t.position); }));
  _links.Add(input.OnTouchHeld().Subscribe([this](const engine::Touch& t) { Held(t.position); }));
  _links.Add(input.OnTouchEnded().Subscribe([this](const engine::Touch&) { Release(); }));
  _links.Add(input.OnLeftButtonPressed().Subscribe([this](const engine::Vector2& p) { Press(p); }));
  _links.Add(input.OnLeftButtonHeld().Subscribe([this](const engine::Vector2& p) { Held(p); }));
  _links.Add(input.OnLeftButtonReleased().Subscribe([this](const engine::Vector2&) { Release(); }));
}

ControlDrawPath::~ControlDrawPath() { Unlink(); }

void ControlDrawPath::Unlink() { _links.Dispose(); }

ControlDrawPath::HitResponse ControlDrawPath::Query(engine::Vector2 screen) {
  engine::Camera* cam = _camera.get();
  if (!_hasCamera || !cam) return {};
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(screen), engine::Physics::kInfinity, _layer, hit)) return {};
  // One result slot is enough, since only whether anything lies within 0.1 of the hit matters, not
  // what or how many.
  int overlaps = engine::Physics::OverlapSphereNonAlloc(hit.point, 0.1f, _hits, _layerBreak);
  return {hit.point, overlaps > 0 ? Hit::Overlap : Hit::Ok};
}

void ControlDrawPath::Press(engine::Vector2 screen) {
  // Only marks the next clear ground hit as a stroke start; if the press itself misses, the flag
  // waits and a later held sample that hits begins the stroke.
  _isTouchReset = true;
  Held(screen);
}

void ControlDrawPath::Held(engine::Vector2 screen) {
  HitResponse r = Query(screen);
  switch (r.Hit) {
    case Hit::Overlap:
      _path.Completed(true);
      _subject.OnNext(&_path);
      break;
    case Hit::Ok:
      if (_isTouchReset) {
        _isTouchReset = false;
        _path.Reset(r.Point);
      } else {
        _path.Add(r.Point);
      }
      _subject.OnNext(&_path);
      break;
    case Hit::None:
      break;
  }
}

void ControlDrawPath::Release() {
  // An obstacle may already have finished the stroke; returning here avoids publishing a second
  // completion.
  if (_path.Completed()) return;
  _path.Completed(true);
  _subject.OnNext(&_path);
}

}  // namespace Quenvar::Game
