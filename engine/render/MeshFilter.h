#pragma once
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Holds the mesh a `MeshRenderer` on the same object draws.
class MeshFilter final : public Component {
 public:
  /// The mesh, created empty on first use so code can fill it in place.
  Mesh& mesh();
  const std::shared_ptr<Mesh>& sharedMesh() const { return mesh_; }
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }

 private:
  std::shared_ptr<Mesh> mesh_;
};

}  // namespace engine
