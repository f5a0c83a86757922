#include "game/hud/CameraZoomOut.h"

#include <algorithm>

#include "core/common/QvTime.h"
#include "engine/Exceptions.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::Game {

void CameraZoomOut::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "vCam", vCam);
  engine::Field(v, "vCamTr", vCamTr);
  engine::Field(v, "start", start);
  engine::Field(v, "end", end);
  engine::Field(v, "editStart", editStart);
  engine::Field(v, "curve", curve);
  engine::Field(v, "syncSpeed", syncSpeed);
}

void CameraZoomOut::Init() {
  _follow = vCam.get();
  if (!_follow) throw engine::NullReferenceException(gameObject().name() + ": CameraZoomOut has no virtual camera (vCam)");
  engine::Vector3 offset = _follow->followOffset;
  float length = glm::length(offset);
  _direction = length > 0.00001f ? offset / length : engine::Vector3(0, 0, 0);
}

void CameraZoomOut::Construct(::Quenvar::SDK::ISignal& signal) {
  Init();
  vCamTr->setPosition(start.worldPosition);
  _follow->followOffset = _direction * start.zoom;
  _step = 0;
  _zoomStepDispatcher = &signal.GetDispatcher<CameraZoomStepMessage>();
  _zoomStepDispatcher->Value(CameraZoomStepMessage(0));
  engine::AddTo(signal.GetObservable<InsectDestroyMessage>().Subscribe(
                    [this](const InsectDestroyMessage& m) { RxStepInc(m); }),
                *this);
}

void CameraZoomOut::RxStepInc(const InsectDestroyMessage&) {
  // A step count below 1 would divide by zero and send the camera to NaN.
  float t = engine::math::Clamp01(static_cast<float>(_step) / static_cast<float>(std::max(end.step, 1)));
  float k = engine::math::Clamp01(curve.Evaluate(t));
  _targetPosition = start.worldPosition + (end.worldPosition - start.worldPosition) * k;
  float z = start.zoom + (end.zoom - start.zoom) * t;
  _targetZoom = _direction * z;
  ++_step;
  _zoomStepDispatcher->Value(CameraZoomStepMessage(_step));
}

void CameraZoomOut::LateUpdate() {
  if (!_follow) return;
  float a = engine::math::Clamp01(::Quenvar::Sdk::QvTime::deltaTime() * syncSpeed);
  engine::Transform& rig = *vCamTr;
  engine::Vector3 position = rig.position();
  rig.setPosition(position + (_targetPosition - position) * a);
  engine::Vector3 offset = _follow->followOffset;
  _follow->followOffset = offset + (_targetZoom - offset) * a;
}

void CameraZoomOut::Place() {
  Init();
  const Entry& entry = editStart ? start : end;
  vCamTr->setPosition(entry.worldPosition);
  _follow->followOffset = _direction * entry.zoom;
}

void CameraZoomOut::SavePosition() {
  Init();
  (editStart ? start : end).worldPosition = vCamTr->position();
}

}  // namespace Quenvar::Game
