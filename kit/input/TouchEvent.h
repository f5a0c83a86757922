#pragma once
#include "core/common/Option.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Handle.h"
#include "kit/input/ITouchEvent.h"

namespace engine {
class Camera;
}

namespace Quenvar::SDK {

/// Taps and pans of one touch-sample stream. A stroke whose finger stays
/// within the tap distance of its press point is a tap: its End gives the
/// camera's ray through the release point. A stroke that leaves it becomes a
/// pan until the next Start: {true, (0, 0)} once, then the offset from the
/// press point after that sample and every later one, its End included.
class TouchEvent final : public ITouchEvent {
 public:
  /// `sqrMaxTapDistance`: squared pixels a finger may move and still tap.
  /// Without a camera (or once it is destroyed) taps give no ray.
  TouchEvent(engine::Camera* cam, float sqrMaxTapDistance);
  ~TouchEvent() override;
  TouchEvent(const TouchEvent&) = delete;
  TouchEvent& operator=(const TouchEvent&) = delete;

  void SetTouchObserver(engine::rx::Observable<QvTouchState> observable) override;
  engine::rx::Observable<engine::Ray> ObservableTouchRay() override;
  engine::rx::Observable<TouchPan> ObservablePan() override;
  void PauseRay(bool b) override { _activeRay = !b; }

 private:
  void OnSample(const QvTouchState& state);

  float _sqrMaxTapDistance;
  engine::Vector2 _startPosition{0, 0};
  bool _panMode = false;
  engine::rx::Disposable _touchDispo;
  Option<engine::Ray> _rayNone = Option<engine::Ray>::None();
  engine::rx::BehaviorSubject<Option<engine::Ray>> _subjectTouch{_rayNone};
  engine::Handle<engine::Camera> _cam;
  Option<TouchPan> _panNone = Option<TouchPan>::None();
  engine::rx::BehaviorSubject<Option<TouchPan>> _subjectPan{_panNone};
  bool _activeRay = true;
};

}  // namespace Quenvar::SDK
