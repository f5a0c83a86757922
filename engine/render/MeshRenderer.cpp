#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

namespace engine {

Mesh& MeshFilter::mesh() {
  if (!mesh_) mesh_ = std::make_shared<Mesh>();
  return *mesh_;
}

Vector3 MeshRenderer::SortPoint() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh() || filter->sharedMesh()->vertices().empty()) return transform().position();
  // The centre of the bounds: a long ribbon sorts by its middle, not its origin.
  const auto& vs = filter->sharedMesh()->vertices();
  // Starting from a real vertex rather than zero keeps the origin out of the bounds: x from 4 to
  // 10 gives a middle of 7, not 5. The middle is found in local space and then transformed.
  Vector3 lo = vs.front(), hi = vs.front();
  for (const Vector3& p : vs) {
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  return transform().TransformPoint((lo + hi) * 0.5f);
}

void MeshRenderer::Emit(DrawList& list) const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return;
  const Mesh& mesh = *filter->sharedMesh();
  const auto& vs = mesh.vertices();
  const auto& tris = mesh.triangles();
  const auto& cols = mesh.colors();
  const auto& uvs = mesh.uv();
  Color tint = MaterialTint();
  const Sprite* texture = sharedMaterial() ? sharedMaterial()->MainTexture() : nullptr;
  // A texture needs coordinates to map; without them the mesh draws flat.
  const bool textured = texture && texture->width() > 0 && !uvs.empty();
  list.texture = textured ? texture : nullptr;
  Matrix4x4 m = transform().localToWorldMatrix();
  // Each vertex in the world once, however many triangles share it.
  thread_local std::vector<Vector3> world;
  world.resize(vs.size());
  for (std::size_t i = 0; i < vs.size(); ++i) world[i] = Vector3(m * Vector4(vs[i], 1.f));
  const auto corner = [&](std::size_t t, int k) {  // the mesh keeps its indices on its vertices
    return static_cast<std::size_t>(tris[t + static_cast<std::size_t>(k)]);
  };
  // One count of steps for the whole mesh, so shared edges are cut alike.
  int steps = 1;
  if (textured && !list.backendMapsTextures)
    for (std::size_t t = 0; t + 2 < tris.size() && steps < 16; t += 3)
      steps = std::max(steps, list.PerspectiveSteps({world[corner(t, 0)], world[corner(t, 1)], world[corner(t, 2)]}));
  for (std::size_t t = 0; t + 2 < tris.size(); t += 3) {
    Vector3 w[3];
    Color c[3];
    Vector2 uv[3];
    for (int k = 0; k < 3; ++k) {
      const std::size_t i = corner(t, k);
      w[k] = world[i];
      c[k] = cols.empty() ? tint : cols[i] * tint;
      uv[k] = textured ? uvs[i] : Vector2(0, 0);
    }
    if (textured)
      list.AddTexturedTriangle(w, c, uv, steps);
    else
      list.AddTriangle(w, c, uv);
  }
}

}  // namespace engine
