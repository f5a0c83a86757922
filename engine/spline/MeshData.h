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

  /// Empties both arrays, keeping their capacity.
  void Clear() {
    vertices.clear();
    triangles.clear();
  }
};

}  // namespace engine
