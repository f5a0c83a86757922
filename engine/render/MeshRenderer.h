#pragma once
#include "engine/render/Renderer.h"

namespace engine {

/// Draws the mesh of the object's `MeshFilter`: each vertex's colour (white
/// without colours) times the material tint, times the material's main
/// texture ("_BaseMap", else "_MainTex") where the mesh has texture
/// coordinates. Textured triangles repeat past UV 1 and are subdivided as
/// their depth range needs, so textures hold in perspective.
class MeshRenderer final : public Renderer {
 public:
  Vector3 SortPoint() const override;
  void Emit(DrawList& list) const override;
};

}  // namespace engine
