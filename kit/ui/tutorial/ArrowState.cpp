#include "kit/ui/tutorial/ArrowState.h"

namespace Quenvar::Sdk::Tutorial::ArrowTutorial {

void ArrowState::SetLookArrow(float radius, engine::Vector3 target, float distanceHide) {
  _look.Radius = radius;
  _look.Target = target;
  _look.DistanceHideSq = distanceHide * distanceHide;
  _look.IsActive = true;
}

void ArrowState::SetTargetArrow(engine::Vector3 position, engine::Vector3 offset, float distanceHide) {
  _target.Position = position;
  _target.Offset = offset;
  _target.DistanceHideSq = distanceHide * distanceHide;
  _target.IsActive = true;
}

void ArrowState::Reset() {
  _subjectLookState.OnNext(LookState::Empty());
  _subjectTargetState.OnNext(TargetState::Empty());
  _look.IsActive = false;
  _target.IsActive = false;
}

void ArrowState::LateTick() {
  engine::Transform* mover = _trMovable.get();
  engine::Vector3 m = mover ? mover->position() : engine::Vector3(0, 0, 0);
  if (_look.IsActive) {
    engine::Vector3 d = _look.Target - m;
    float length = glm::length(d);
    engine::Vector3 n = length > 0.00001f ? d / length : engine::Vector3(0, 0, 0);
    LookState s;
    s.Position = m + n * _look.Radius;
    s.Rotation = engine::math::LookRotation(d, {0, 1, 0});
    s.IsActive = true;
    s.IsHide = glm::dot(d, d) < _look.DistanceHideSq;
    _subjectLookState.OnNext(s);
  }
  if (_target.IsActive) {
    engine::Vector3 d = _target.Position - m;
    TargetState s;
    s.Position = _target.Position + _target.Offset;
    s.IsActive = true;
    s.IsHide = glm::dot(d, d) < _target.DistanceHideSq;
    _subjectTargetState.OnNext(s);
  }
}

}  // namespace Quenvar::Sdk::Tutorial::ArrowTutorial
