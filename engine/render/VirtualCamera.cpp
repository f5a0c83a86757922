#include "engine/render/VirtualCamera.h"

#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"

namespace engine {

CameraFollow* VirtualCamera::GetFollow() const { return GetComponent<CameraFollow>(); }

void VirtualCamera::Awake() {
  // After-frame streams run after every LateUpdate, so whatever moved the
  // target or the offset this frame is seen before the frame is drawn.
  _afterFrame.Dispose();
  _afterFrame = AddTo(rx::Observables::EveryLateUpdate().Subscribe([this](std::int64_t) {
    if (enabled() && gameObject().activeInHierarchy()) Apply();
  }),
                      *this);
}

void VirtualCamera::Apply() {
  Transform* target = follow.get();
  CameraFollow* body = GetFollow();
  if (!target || !body) return;
  transform().setPosition(target->position() + body->followOffset);
}

}  // namespace engine
