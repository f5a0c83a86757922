/*
 * Sorts touch samples into taps and pans. SetTouchObserver routes a stream into OnSample, which
 * tracks the stroke and publishes to two subjects; the public observables unwrap those and skip
 * the None values.
 */
#include "kit/input/TouchEvent.h"

#include "engine/render/Camera.h"

namespace Quenvar::SDK {

TouchEvent::TouchEvent(engine::Camera* cam, float sqrMaxTapDistance)
    : _sqrMaxTapDistance(sqrMaxTapDistance), _cam(cam) {}

// The subscription's callback holds this, so it must end first.
TouchEvent::~TouchEvent() { _touchDispo.Dispose(); }

void TouchEvent::SetTouchObserver(engine::rx::Observable<QvTouchState> observable) {
  _touchDispo.Dispose();
  // A behavior subject replays its latest value to new subscribers; None keeps an earlier stream's
  // tap or pan from reaching them.
  _subjectTouch.OnNext(_rayNone);
  _subjectPan.OnNext(_panNone);
  _touchDispo = observable.Subscribe([this](const QvTouchState& s) { OnSample(s); });
}

engine::rx::Observable<engine::Ray> TouchEvent::ObservableTouchRay() {
  // The subject's stream delivers only while this object lives, so `this` is safe here.
  return _subjectTouch.AsObservable()
      .Where([this](const Option<engine::Ray>& ray) { return !ray.IsEmpty() && _activeRay; })
      .Select([](const Option<engine::Ray>& ray) { return ray.Value(); });
}

engine::rx::Observable<TouchPan> TouchEvent::ObservablePan() {
  return _subjectPan.AsObservable()
      .Where([](const Option<TouchPan>& pan) { return !pan.IsEmpty(); })
      .Select([](const Option<TouchPan>& pan) { return pan.Value(); });
}

void TouchEvent::OnSample(const QvTouchState& state) {
  engine::Vector2 position = state.Position;
  switch (state.Phase) {
    case QvTouchPhase::Start:
      _startPosition = position;
      _panMode = false;
      break;
    case QvTouchPhase::Move: {
      engine::Vector2 d = position - _startPosition;
      if (!_panMode && glm::dot(d, d) > _sqrMaxTapDistance) {
        _panMode = true;
        _subjectPan.OnNext(Option<TouchPan>::Some(TouchPan(true, {0, 0})));
      }
      break;
    }
    case QvTouchPhase::End:
      if (!_panMode)
        if (engine::Camera* cam = _cam.get())
          _subjectTouch.OnNext(Option<engine::Ray>::Some(cam->ScreenPointToRay(position)));
      break;
  }
  // Runs after the switch, so the sample that starts a pan also reports its offset. With a limit
  // of 100, a move of (6, 8) is still a tap, while (12, 0) sends the start and then (12, 0).
  if (_panMode) _subjectPan.OnNext(Option<TouchPan>::Some(TouchPan(false, position - _startPosition)));
}

}  // namespace Quenvar::SDK
