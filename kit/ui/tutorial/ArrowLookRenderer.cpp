#include "kit/ui/tutorial/ArrowLookRenderer.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quenvar::Sdk::Tutorial::ArrowTutorial {

void ArrowLookRenderer::Construct(IArrowState& arrowState) {
  _meshRenderer = GetComponent<engine::MeshRenderer>();
  _meshRenderer->setEnabled(false);
  engine::AddTo(arrowState.ObservableLook().Subscribe([this](const IArrowState::LookState& s) { RxLook(s); }),
                *this);
}

void ArrowLookRenderer::RxLook(const IArrowState::LookState& state) {
  _meshRenderer->setEnabled(state.IsActive);
  if (!state.IsActive) return;
  transform().SetPositionAndRotation(state.Position, state.Rotation);
  _meshRenderer->setEnabled(!state.IsHide);
}

}  // namespace Quenvar::Sdk::Tutorial::ArrowTutorial
