#include "game/walls/WallDrawingInputController.h"

#include "core/common/LayerMaskList.h"
#include "engine/queries/Collider.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "game/walls/DrawingZone.h"
#include "game/walls/WallConsumption.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::QvTouchPhase;
using ::Quenvar::SDK::QvTouchState;

void WallDrawingInputController::Construct(engine::Camera& camera, ::Quenvar::SDK::ISignal& signal,
                                           ::Quenvar::SDK::IInputSimple& input, WallConsumption& wallConsumption) {
  _path = std::make_unique<Path>(1024, minSqrDistance);
  _drawingPath = &signal.GetDispatcher<DrawingPath>();
  _drawingPath->Value(DrawingPath::Empty());
  _wallConsumption = &wallConsumption;
  _camera.Reset(&camera);
  _stop = false;
  engine::AddTo(input.Observable().Subscribe([this](const QvTouchState& s) { RxTouch(s); }), *this);
}

void WallDrawingInputController::RxTouch(const QvTouchState& state) {
  // The over-UI flag is not looked at: a stroke may begin over an overlay.
  switch (state.Phase) {
    case QvTouchPhase::Start:
      _stop = false;
      _mult = 1;
      _isTouchReset = true;
      OnDraw(state.Position, true);
      break;
    case QvTouchPhase::Move:
      if (!_wallConsumption->CanBuild()) {
        _stop = true;
        return;
      }
      if (!_stop) OnDraw(state.Position, false);
      break;
    case QvTouchPhase::End:
      if (!_path->Completed()) {
        _path->FlagCompleted();
        DispatchPath();
      }
      break;
  }
}

WallDrawingInputController::HitResponse WallDrawingInputController::GetPoint(engine::Vector2 screen, bool resetCollider) {
  if (resetCollider) _activeCollider.Reset();
  engine::Camera* cam = _camera.get();
  if (!cam) return {};
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(cam->ScreenPointToRay(screen), engine::Physics::kInfinity,
                                ::Quenvar::IDS::LayerMaskList::RaycastGround(), hit))
    return {};
  engine::Vector3 p = hit.point;
  int obstacles = engine::Physics::OverlapSphereNonAlloc(p, 0.1f, _hits, ::Quenvar::IDS::LayerMaskList::Obstacle());
  engine::Collider* c = hit.collider;
  if (!_activeCollider) _activeCollider.Reset(c);
  if (c != _activeCollider.get()) return {};
  if (auto* zone = c->GetComponent<DrawingZone>()) {
    _mult = zone->GetMultiplier();
    _cost = zone->GetCost();
    _color = zone->GetColor();
  }
  return {p, obstacles > 0 ? Hit::Overlap : Hit::Ok};
}

void WallDrawingInputController::OnDraw(engine::Vector2 screen, bool resetCollider) {
  HitResponse r = GetPoint(screen, resetCollider);
  switch (r.Hit) {
    case Hit::Overlap:
      _path->FlagCompleted();
      DispatchPath();
      break;
    case Hit::Ok:
      if (_isTouchReset) {
        _isTouchReset = false;
        _path->Reset(r.Point);
      } else {
        _path->Add(r.Point);
      }
      DispatchPath();
      break;
    case Hit::None:
      break;
  }
}

void WallDrawingInputController::DispatchPath() { _drawingPath->Value(DrawingPath(_path.get(), _mult, _cost, _color)); }

}  // namespace Quenvar::Game
