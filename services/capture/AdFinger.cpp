/*
 * Moves two kinds of recorded finger, one on the UI and one in the world, from the same kind of
 * per-frame data. Each Update refreshes its IAdFingerEvent, reads the data once and glides toward
 * a target by Factor, while a change of IsPressing starts a tween. Construct and Awake both
 * install the built-in source, so a custom one must be given to SetEvent after them or it is
 * replaced. Only the UI finger writes to the touch stream, when its press tween completes.
 */
#include "services/capture/AdFinger.h"

#include "engine/Exceptions.h"
#include "engine/queries/Physics.h"
#include "engine/queries/RaycastHit.h"
#include "engine/time/Time.h"

namespace Quenvar::Sdk::AdTools::Finger {

namespace {
// Share of the remaining distance to cover this frame. At speed 5 a 0.02 s frame covers 0.1 of it;
// from 0.2 s on the clamp gives 1, so a long frame lands on the target instead of overshooting.
float Factor(float speed) { return engine::math::Clamp01(engine::Time::deltaTime() * speed); }
}  // namespace

void AdFinger::Construct(engine::Camera& camera, ::Quenvar::SDK::IInputSimple& inputSimple) {
  _camera = &camera;
  _inputSimple = &inputSimple;
  _tr = &transform();
  _event = std::make_unique<AdFingerEvent>();
  _defaultPosition = finger->transform().localPosition();
  _pressPosition = shadow->transform().localPosition();
  _fingerTr = &finger->transform();
}

void AdFinger::Update() {
  if (!_event) throw engine::NullReferenceException("AdFinger was not injected");
  _event->Update();
  AdFingerEventData data = _event->GetEvent();
  PressAnimation(data.IsPressing);
  _touchPosition = data.Position;
  // Camera mode needs a world point, so the pixel position is projected one unit beyond the near
  // plane (near plane 0.3 gives depth 1.3). Overlay mode uses pixels directly as the position.
  if (projectionMode == UIProjectionMode::Camera)
    _targetPosition =
        _camera->ScreenToWorldPoint({data.Position.x, data.Position.y, _camera->nearClipPlane + 1.f});
  else
    _targetPosition = {data.Position.x, data.Position.y, 0};
  engine::Vector3 position = _tr->position();
  _tr->setPosition(position + (_targetPosition - position) * Factor(syncSpeed));
}

void AdFinger::PressAnimation(bool isPressing) {
  // A change during a running tween is not queued, but Update asks again every frame. With a 0.3 s
  // press released after 0.1 s, the press still plays out and the return starts afterwards; a
  // change undone before the end leaves no trace.
  if (!_isAnimationCompleted || isPressing == _isAnimationPressing) return;
  _isAnimationPressing = isPressing;
  _tween.Stop();
  _isAnimationCompleted = false;
  engine::Transform& fingerTr = *_fingerTr;
  // The finger image can be destroyed separately from this component, so the tween holds a handle
  // and checks it at each step.
  engine::Handle<engine::Transform> moved = _fingerTr;
  _tween = engine::TweenVector(fingerTr.localPosition(), isPressing ? _pressPosition : _defaultPosition,
                               animationDuration)
               .SetOwner(*this)
               .OnUpdate([moved](engine::Vector3 p) {
                 if (engine::Transform* t = moved.get()) t->setLocalPosition(p);
               })
               .OnComplete([this] {
                 // Reopens the gate for the next change. The pushed point is the latest one Update
                 // stored, not the one where the press began; a completed release pushes nothing.
                 _isAnimationCompleted = true;
                 if (_isAnimationPressing)
                   _inputSimple->Push(::Quenvar::SDK::QvTouchState(
                       ::Quenvar::SDK::QvTouchPhase::Start, {_touchPosition.x, _touchPosition.y}, false));
               });
}

void AdFinger3D::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "smooth", smooth);
  engine::Field(v, "animator", animator);
  engine::Field(v, "tr", tr);
  engine::Field(v, "triggerPress", triggerPress);
  engine::Field(v, "triggerRelease", triggerRelease);
  engine::Field(v, "offset", offset);
  engine::Field(v, "offsetPress", offsetPress);
  engine::Field(v, "offsetRelease", offsetRelease);
  engine::Field(v, "tweenScale", tweenScale);
  engine::Field(v, "tweenDuration", tweenDuration);
  std::int64_t mask = layerMask;  // the visitor has no unsigned kind
  engine::Field(v, "layerMask", mask);
  // Written back so that a visitor that loads values takes effect. The default 0xffffffff travels
  // as 4294967295 and returns unchanged.
  layerMask = static_cast<std::uint32_t>(mask);
}

void AdFinger3D::Awake() {
  _camera = engine::Camera::main();
  _event = std::make_unique<AdFingerEvent>();
  _isPressLast = false;
}

void AdFinger3D::Update() {
  engine::Transform& moved = *tr;
  engine::Vector3 local = moved.localPosition();
  // Moves toward the target of the previous frame, before the new ray is cast, so the finger keeps
  // gliding to the last hit point while the ray hits nothing.
  moved.setLocalPosition(local + (_startPosition + _currentOffset - local) * Factor(smooth));

  _event->Update();
  AdFingerEventData data = _event->GetEvent();
  engine::Camera* camera = _camera.get();
  engine::RaycastHit hit;
  // Without a camera or a query layer nothing can be hit.
  if (!camera || !engine::Physics::HasCurrent() ||
      !engine::Physics::Raycast(camera->ScreenPointToRay(engine::Vector2(data.Position.x, data.Position.y)),
                                engine::Physics::kInfinity, layerMask, hit))
    return;
  _startPosition = hit.point + offset;

  // Reached only on a hit. A press change during a miss leaves _isPressLast alone, so its trigger
  // plays at the next hit if the state still differs.
  if (data.IsPressing == _isPressLast) return;
  _isPressLast = data.IsPressing;
  if (engine::Animator* a = animator.get()) a->SetTrigger(data.IsPressing ? triggerPress : triggerRelease);
  // Unlike the UI finger, a change here does not wait: the running tween is completed first, so
  // that two tweens never write _currentOffset together.
  _tween.Complete();
  _tween = engine::TweenVector(_currentOffset, data.IsPressing ? offsetPress : offsetRelease, tweenDuration)
               .SetEase(::Quenvar::SDK::UITweenScaleFunctionConversion::Apply(tweenScale))
               .SetOwner(*this)
               .OnUpdate([this](engine::Vector3 v) { _currentOffset = v; });
}

}  // namespace Quenvar::Sdk::AdTools::Finger
