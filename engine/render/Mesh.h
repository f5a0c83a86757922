#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Triangles over a vertex list in the local space of the object that shows
/// it, with optional per-vertex colours. Rebuilt freely at run time.
class Mesh {
 public:
  const std::vector<Vector3>& vertices() const { return vertices_; }
  /// Throws ArgumentException when the triangles refer past the new vertex list.
  void SetVertices(std::vector<Vector3> vertices);
  /// Three vertex indices per triangle; throws ArgumentException when the
  /// count is not a multiple of three or an index is outside the vertices.
  void SetTriangles(std::vector<int> triangles);
  const std::vector<int>& triangles() const { return triangles_; }
  /// Empty, or one colour per vertex (ArgumentException otherwise).
  void SetColors(std::vector<Color> colors);
  const std::vector<Color>& colors() const { return colors_; }
  /// Removes every vertex, triangle and colour.
  void Clear();

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Color> colors_;
};

}  // namespace engine
