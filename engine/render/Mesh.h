#pragma once
#include <vector>

#include "engine/math/Math.h"

namespace engine {

/// Triangles over a vertex list in the local space of the object that shows
/// it, with optional per-vertex colours and texture coordinates. Rebuilt freely at run time.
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
  /// Empty, or one texture coordinate per vertex (ArgumentException
  /// otherwise); (0, 0) is the image's top-left corner, 1 a whole image,
  /// so values past 1 repeat it.
  void SetUVs(std::vector<Vector2> uv);
  const std::vector<Vector2>& uv() const { return uv_; }
  /// Removes every vertex, triangle, colour and texture coordinate.
  void Clear();

 private:
  std::vector<Vector3> vertices_;
  std::vector<int> triangles_;
  std::vector<Color> colors_;
  std::vector<Vector2> uv_;
};

}  // namespace engine
