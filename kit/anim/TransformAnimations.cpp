#include "kit/anim/TransformAnimations.h"

#include "engine/rx/Observables.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenPlayer.h"

namespace Quenvar::SDK {

using engine::math::Clamp01;

// The accessors read the transform itself: they work on an object that was
// never active, before Awake took `_tr`.
engine::Vector3 LerpAnimation::CurrentPosition() const { return transform().position(); }
void LerpAnimation::CurrentPosition(engine::Vector3 p) { transform().setPosition(p); }
engine::Vector3 LerpAnimation::CurrentScale() const { return transform().localScale(); }
void LerpAnimation::CurrentScale(engine::Vector3 s) { transform().setLocalScale(s); }
engine::Quaternion LerpAnimation::CurrentRotation() const { return transform().localRotation(); }
void LerpAnimation::CurrentRotation(engine::Quaternion q) { transform().setLocalRotation(q); }

void LerpAnimation::Update() {
  float dt = engine::Time::deltaTime();
  engine::Vector3 p = _tr->position();
  _tr->setPosition(p + (TargetPosition - p) * Clamp01(dt * SpeedMovement));
  engine::Vector3 s = _tr->localScale();
  _tr->setLocalScale(s + (TargetScale - s) * Clamp01(dt * SpeedScale));
  if (ActiveRotation) _tr->setLocalRotation(engine::math::Nlerp(_tr->localRotation(), TargetRotation, dt * SpeedRotation));
}

// The curve starts linear at construction, not here: a curve written before
// the first activation must survive it.
void PathAnimation::Awake() { _tr = &transform(); }

void PathAnimation::Path(std::vector<engine::Vector3> points) {
  _path = Vector3Path(std::make_shared<std::vector<engine::Vector3>>(std::move(points)));
}

bool PathAnimation::IsVisible() const { return gameObject().activeSelf(); }
void PathAnimation::IsVisible(bool visible) { gameObject().SetActive(visible); }

void PathAnimation::SetTween(UITweenScaleFunction tween) {
  _tween = tween;
  _tweenFunction = UITweenScaleFunctionConversion::Apply(tween);
}

void PathAnimation::Run(std::function<void()> onCompleted) {
  _action = std::move(onCompleted);
  _percent = 0;
  _currentTime = 0;
  _isRun = true;
}

void PathAnimation::Update() {
  if (!_isRun) return;
  float t = _currentTime + engine::Time::deltaTime();
  _currentTime = t;
  if (t >= _duration) {
    _isRun = false;
    // Taken out first: the action may start the next run.
    auto action = std::move(_action);
    _action = nullptr;
    if (action) action();
    return;
  }
  _percent = _tweenFunction(t / _duration);
  _tr->setPosition(_path.GetPosition(_percent));
}

void RotationAnimation::Start() {
  _tr = &transform();
  isPlay = false;
  _rotation = {0, 0, 0};
  if (autoStart) SetIsPlay(true);
}

void RotationAnimation::SetIsPlay(bool value) {
  if (value == isPlay) return;
  isPlay = value;
  if (value) _rotation = engine::math::EulerAngles(transform().rotation());
}

void RotationAnimation::Update() {
  if (!isPlay) return;
  _rotation += eulerRotation * engine::Time::deltaTime() * speed;
  _tr->setLocalRotation(engine::math::Euler(_rotation));
}

void ScaleAnimation::OnEnable() {
  if (!_tr) _tr = &transform();
  _tr->setLocalScale(start);
  _start = start;
  _end = end;
  _time = 0;
}

void ScaleAnimation::Update() {
  if (_time > duration || !_tweenFn) return;
  _time += engine::Time::deltaTime();
  float v = Clamp01(_tweenFn(_time / duration));
  _tr->setLocalScale(_start + (_end - _start) * v);
}

void TweenPlayerController::OnEnable() {
  if (mode == Mode::WhenEnabled) ManualActive();
}

engine::TweenPlayer& TweenPlayerController::Player() {
  if (!_tweenPlayer) _tweenPlayer = &GetRequiredComponent<engine::TweenPlayer>();
  return *_tweenPlayer;
}

void TweenPlayerController::ResetPlayer() {
  _dispo.Dispose();
  engine::TweenPlayer& p = Player();
  p.normalizedTime = 0;
  p.sampleOnCreation = false;
  p.setEnabled(false);
}

void TweenPlayerController::Activate() {
  engine::TweenPlayer& p = Player();
  p.normalizedTime = 0;
  p.sampleOnCreation = false;
  p.setEnabled(true);
}

void TweenPlayerController::ManualActive() {
  Player();
  ResetPlayer();
  if (delaySec == 0) {
    Activate();
    return;
  }
  _dispo = engine::rx::Observables::Timer(delaySec).Subscribe([this](engine::rx::Unit) { Activate(); });
}

void TweenPlayerController::ManualDisable() {
  Player();
  ResetPlayer();
}

}  // namespace Quenvar::SDK
