#pragma once
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the object's `MeshFilter` in flat colours: each
/// vertex's colour (white without colours) times the material tint.
class MeshRenderer final : public Renderer {
 public:
  Vector3 SortPoint() const override;
  void Emit(DrawList& list) const override;
};

}  // namespace engine
