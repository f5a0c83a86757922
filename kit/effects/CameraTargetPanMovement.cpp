/*
 * Turns pan events into clamped positions of the target and also moves it on request. `Construct`
 * must run before pans have an effect, and `Bound` before the first pan, since the initial limits
 * pin x and y to 0. Pans and `Move` write the same transform: a pan event during a tween
 * overwrites its position unless `PauseMove` is set.
 */
#include "kit/effects/CameraTargetPanMovement.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Quenvar::SDK {

void CameraTargetPanMovement::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "height", height);
  engine::Field(v, "sensibility", sensibility);
  engine::Field(v, "bound", bound);
}

void CameraTargetPanMovement::Construct(ITouchEvent& touchEvent, ISignal& signal) {
  PauseMove = false;
  auto& slot = signal.GetDispatcher<engine::Handle<CameraTargetPanMovement>>();
  slot.Value(engine::Handle<CameraTargetPanMovement>(this));
  _startWorldPosition = transform().position();
  engine::AddTo(touchEvent.ObservablePan()
                    .Where([this](const TouchPan&) { return gameObject().activeInHierarchy(); })
                    .Subscribe([this](const TouchPan& pan) { RxPan(pan); }),
                *this);
}

void CameraTargetPanMovement::RxPan(const TouchPan& pan) {
  if (PauseMove) return;
  engine::Transform& tr = transform();
  // A start of exactly (0, 0, 0) counts as not recorded and is taken again from the current
  // position.
  if (pan.isStart || _startWorldPosition == engine::Vector3(0, 0, 0)) _startWorldPosition = tr.position();
  // Start 10, sensibility 0.5 and distance 4 give 10 - 0.5 * 4 = 8; an upper bound of 7 then makes
  // it 7.
  float x = _startWorldPosition.x - sensibility.x * pan.distance.x;
  float y = _startWorldPosition.y - sensibility.y * pan.distance.y;
  x = std::min(std::max(x, _min.x), _max.x);
  y = std::min(std::max(y, _min.y), _max.y);
  tr.setPosition({x, y, height});
}

void CameraTargetPanMovement::Move(engine::Vector3 transformPosition, float duration) {
  engine::Vector3 to{transformPosition.x, transformPosition.y, height};
  if (duration == 0.f) {
    transform().setPosition(to);
    return;
  }
  // The callback holds a handle, so a step after the transform's destruction does nothing.
  engine::Handle<engine::Transform> tr(transform());
  engine::TweenVector(transform().position(), to, duration).SetOwner(*this).OnUpdate([tr](engine::Vector3 p) {
    if (auto* t = tr.get()) t->setPosition(p);
  });
}

void CameraTargetPanMovement::Bound(engine::Vector2 min, engine::Vector2 max) {
  _min = min;
  _max = max;
}

}  // namespace Quenvar::SDK
