#pragma once
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/ui/tutorial/IArrowState.h"

namespace Quenvar::Sdk::Tutorial::ArrowTutorial {

/// Shows the target arrow with the mesh renderer of its object: placed as
/// each pose says, drawn while the arrow is active and not hidden.
class ArrowTargetRenderer final : public engine::Component {
 public:
  /// Follows the poses until destroyed (the current one at once). Throws
  /// NullReferenceException without a mesh renderer on its object.
  void Construct(IArrowState& arrowState);

 private:
  void RxTarget(const IArrowState::TargetState& state);

  engine::Handle<engine::MeshRenderer> _meshRenderer;
};

}  // namespace Quenvar::Sdk::Tutorial::ArrowTutorial
