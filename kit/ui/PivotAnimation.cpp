#include "kit/ui/PivotAnimation.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Quenvar::SDK {

namespace {

float Linear(float t) { return t; }

/// A channel's progress; a channel of no duration is at its end at once.
float Progress(float t, float duration) { return duration > 0.f ? engine::math::Clamp01(t / duration) : 1.f; }

/// From `from` at u = 0 to `to` at u = 1, pulled toward `pivot` in between.
engine::Vector3 Bend(engine::Vector3 from, engine::Vector3 pivot, engine::Vector3 to, float u) {
  return from + (pivot + (to - pivot) * u - from) * u;
}

}  // namespace

void PivotAnimation::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "Mode", _mode);
  engine::Field(v, "Pause", _pause);
}

void PivotAnimation::Construct() {
  _tr = &transform();
  _currentTime = 1;
  Reset();
}

IPivotAnimation::Ease PivotAnimation::OrLinear(Ease e) { return e ? std::move(e) : Ease(&Linear); }

engine::Transform& PivotAnimation::Tr() const { return _tr ? *_tr : transform(); }

void PivotAnimation::SetGlobalDuration(float value) {
  _scaleDuration = _moveDuration = _rotationDuration = _globalDuration = value;
}

void PivotAnimation::SetEndPosition(engine::Vector3 value) {
  _endPosition = value;
  _pivotPosition = (_startPosition + value) * 0.5f;
}

float PivotAnimation::TimeLeftSec() const { return engine::math::Clamp01(_globalDuration - _currentTime); }

void PivotAnimation::Reset() {
  _tweenPosition = _tweenScale = _tweenRotation = &Linear;
  _startPosition = _endPosition = _pivotPosition = {0, 0, 0};
  _startRotation = _endRotation = engine::math::Identity();
  _startScale = _endScale = {1, 1, 1};
  SetGlobalDuration(0);
  _currentTime = 1;
  _isRun = false;
}

void PivotAnimation::Run(Callback callback) {
  engine::Transform& tr = Tr();
  tr.setPosition(_startPosition);
  tr.setRotation(_startRotation);
  tr.setLocalScale(_startScale);
  _action = std::move(callback);
  _currentTime = 0;
  setEnabled(true);
  _isRun = true;
}

void PivotAnimation::SetPose(engine::Vector3 position, engine::Quaternion rotation) {
  if (_mode == AnimationMode::Local) {
    _tr->setLocalPosition(position);
    _tr->setLocalRotation(rotation);
  } else {
    _tr->setPosition(position);
    _tr->setRotation(rotation);
  }
}

void PivotAnimation::Update() {
  if (!_isRun) return;
  float dt = engine::Time::deltaTime();
  if (_pause > 0.f) {
    _pause -= dt;
    return;
  }
  if (!_tr) _tr = &transform();
  _currentTime += dt;
  if (_currentTime <= _globalDuration) {
    float u = engine::math::Clamp01(_tweenPosition(Progress(_currentTime, _moveDuration)));
    float v = engine::math::Clamp01(_tweenScale(Progress(_currentTime, _scaleDuration)));
    float w = _tweenRotation(Progress(_currentTime, _rotationDuration));
    SetPose(Bend(_startPosition, _pivotPosition, _endPosition, u),
            engine::math::Nlerp(_startRotation, _endRotation, w));
    _tr->setLocalScale(Bend(_startScale, _pivotScale, _endScale, v));
    return;
  }
  Finish();
}

void PivotAnimation::Finish() {
  if (_action) {
    SetPose(_endPosition, _endRotation);
    _tr->setLocalScale(_endScale);
    // A copy runs: the callback may replace the stored one (a new Run), which
    // is then cleared with the run below all the same.
    Callback action = _action;
    try {
      action(*this);
    } catch (...) {
      _action = nullptr;
      _isRun = false;
      throw;
    }
    _action = nullptr;
  }
  _isRun = false;
}

}  // namespace Quenvar::SDK
