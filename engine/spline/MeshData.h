#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// A triangle mesh as plain arrays, for a renderer to take over.
struct MeshData {
  /// Vertex positions in the local space of the producing object.
  std::vector<Vector3> vertices;
  /// Three vertex indices per triangle.
  std::vector<std::uint32_t> triangles;
  /// Texture coordinates, one per vertex (or none).
  std::vector<Vector2> uv;

  /// Empties the arrays, keeping their capacity.
  void Clear() {
    vertices.clear();
    triangles.clear();
    uv.clear();
  }
};

}  // namespace engine
