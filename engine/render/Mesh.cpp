/*
 * Guards the agreement between a mesh's four lists: indices stay inside the vertices, and colours
 * and texture coordinates are either empty or one per vertex. Each setter checks before it stores,
 * so a throw leaves the mesh as it was. Vertices therefore go in first, then the lists that depend
 * on them.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <string>

#include "engine/Exceptions.h"

namespace engine {

namespace {
void CheckIndices(const std::vector<int>& triangles, std::size_t vertexCount) {
  for (int i : triangles)
    if (i < 0 || static_cast<std::size_t>(i) >= vertexCount)
      throw ArgumentException("mesh triangle index " + std::to_string(i) + " is outside the " +
                              std::to_string(vertexCount) + " vertices");
}
}  // namespace

void Mesh::SetVertices(std::vector<Vector3> vertices) {
  // Tests the old triangles against the new count: triangles {0, 1, 2} with only two new vertices
  // throw at index 2. Call Clear first to swap in a smaller mesh.
  CheckIndices(triangles_, vertices.size());
  // A changed vertex count silently drops the colours, so set them again afterwards; an equal
  // count keeps them.
  if (!colors_.empty() && colors_.size() != vertices.size()) colors_.clear();
  if (!uv_.empty() && uv_.size() != vertices.size()) uv_.clear();
  vertices_ = std::move(vertices);
}

void Mesh::SetTriangles(std::vector<int> triangles) {
  if (triangles.size() % 3 != 0)
    throw ArgumentException("mesh triangle list of " + std::to_string(triangles.size()) +
                            " indices is not a multiple of three");
  CheckIndices(triangles, vertices_.size());
  triangles_ = std::move(triangles);
}

void Mesh::SetColors(std::vector<Color> colors) {
  if (!colors.empty() && colors.size() != vertices_.size())
    throw ArgumentException("mesh has " + std::to_string(vertices_.size()) + " vertices but " +
                            std::to_string(colors.size()) + " colours");
  colors_ = std::move(colors);
}

void Mesh::SetUVs(std::vector<Vector2> uv) {
  if (!uv.empty() && uv.size() != vertices_.size())
    throw ArgumentException("mesh has " + std::to_string(vertices_.size()) + " vertices but " +
                            std::to_string(uv.size()) + " texture coordinates");
  uv_ = std::move(uv);
}

void Mesh::Clear() {
  uv_.clear();
  vertices_.clear();
  triangles_.clear();
  colors_.clear();
}

}  // namespace engine
