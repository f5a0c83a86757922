#pragma once
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "kit/ui/tutorial/IArrowState.h"

namespace Quenvar::Sdk::Tutorial::ArrowTutorial {

/// Shows the look arrow with the mesh renderer of its object: placed and
/// turned as each pose says, drawn while the arrow is active and not hidden.
class ArrowLookRenderer final : public engine::Component {
 public:
  /// Disables the renderer, then follows the poses until destroyed. Throws
  /// NullReferenceException without a mesh renderer on its object.
  void Construct(IArrowState& arrowState);

 private:
  void RxLook(const IArrowState::LookState& state);

  engine::Handle<engine::MeshRenderer> _meshRenderer;
};

}  // namespace Quenvar::Sdk::Tutorial::ArrowTutorial
