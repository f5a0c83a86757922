#include "kit/ui/tutorial/ArrowTargetRenderer.h"

#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quenvar::Sdk::Tutorial::ArrowTutorial {

void ArrowTargetRenderer::Construct(IArrowState& arrowState) {
  _meshRenderer = GetComponent<engine::MeshRenderer>();
  engine::AddTo(
      arrowState.ObservableTarget().Subscribe([this](const IArrowState::TargetState& s) { RxTarget(s); }),
      *this);
}

void ArrowTargetRenderer::RxTarget(const IArrowState::TargetState& state) {
  _meshRenderer->setEnabled(state.IsActive);
  if (!state.IsActive) return;
  transform().setPosition(state.Position);
  _meshRenderer->setEnabled(!state.IsHide);
}

}  // namespace Quenvar::Sdk::Tutorial::ArrowTutorial
