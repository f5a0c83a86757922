#pragma once
#include <functional>

#include "engine/spline/MeshData.h"
#include "engine/spline/SplineUser.h"

namespace engine {

/// Mesh output: a flat ribbon along the spline, `width` × point size wide,
/// lying across each sample's up (so in the ground plane for ground
/// splines). Two vertices per sample, left then right of travel; two
/// triangles per sample interval, each (a, b, c) wound so that
/// cross(b − a, c − a) points along the sample's up. Texture coordinates:
/// u runs along the ribbon, one whole image per `textureLength` world units
/// (so a texture repeats along it), v across, 0 on the left edge and 1 on
/// the right. The mesh
/// is in the local space of this object, so it moves with it, and it keeps
/// its last shape when the spline or this component goes away.
class SplineMesh : public SplineUser {
 public:
  /// Full ribbon width in world units at size 1.
  float width = 1;
  /// World units along the ribbon one repeat of its texture covers; 0: four
  /// widths.
  float textureLength = 0;
  /// While true, rebuilds of the spline leave the mesh as it is.
  bool frozen = false;

  void Visit(FieldVisitor& v) override;

  /// The ribbon of the last build (empty with fewer than two samples).
  const MeshData& mesh() const { return mesh_; }
  /// Called after every build with the new mesh (the renderer copies it).
  void SetOnMeshBuilt(std::function<void(const MeshData&)> callback) { onBuilt_ = std::move(callback); }

 protected:
  void Build(const SplineComputer& source) override;

 private:
  MeshData mesh_;
  std::function<void(const MeshData&)> onBuilt_;
};

}  // namespace engine
