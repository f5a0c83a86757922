#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"

namespace engine {

class Camera;
class Sprite;

/// One vertex already on the target: pixels from the top-left corner
/// (the backend's orientation), colour, texture coordinates.
struct DrawVertex {
  Vector2 position;
  Color color;
  Vector2 uv;
  float q = 1;  // 1 / distance along the view axis (1 when orthographic), for perspective mapping
};

/// The triangles one renderer emits for one frame, projected by the
/// camera. Renderers fill it; the render system draws it. Reused every
/// frame, so steady frames do not allocate.
class DrawList {
 public:
  /// Takes the camera's pose and the target size for this frame.
  void Begin(const Camera& camera, int width, int height);
  /// Empties the geometry (keeping capacity) before a renderer emits.
  void Reset(const Sprite* texture = nullptr) {
    vertices.clear();
    indices.clear();
    this->texture = texture;
  }

  /// Distance of a world point along the view axis.
  float Depth(Vector3 world) const;
  /// Adds one world-space triangle; triangles reaching behind the near
  /// plane or wholly beyond the far plane are dropped.
  void AddTriangle(const Vector3 (&world)[3], const Color (&colors)[3], const Vector2 (&uvs)[3]);
  /// Adds a textured world triangle cut into `steps` × `steps` pieces (see
  /// `PerspectiveSteps`), so the backend's affine mapping does not shear the
  /// texture in perspective. UVs may run past [0, 1]: the texture repeats
  /// (pieces are cut along whole UV lines, as the backend takes UVs in
  /// [0, 1] only). Triangles sharing an edge must use the same steps to meet
  /// without seams, so a renderer picks one count for all its triangles.
  /// With `backendMapsTextures` the triangle is added whole, UVs as given.
  void AddTexturedTriangle(const Vector3 (&world)[3], const Color (&colors)[3], const Vector2 (&uvs)[3],
                           int steps);
  /// How many steps along each edge a triangle needs so that mapping its
  /// pieces affinely strays less than about a pixel from the perspective
  /// mapping: 1 when its depths are alike, up to 16.
  int PerspectiveSteps(const Vector3 (&world)[3]) const;

  /// A corner of a triangle being cut (internal).
  struct Corner {
    Vector3 world;
    Color color;
    Vector2 uv;
  };

  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  const Sprite* texture = nullptr;
  /// How far from the camera, along the view axis, shadows are drawn this
  /// frame (the render pipeline's setting).
  float shadowDistance = 50;
  /// The backend maps textures in perspective (from each vertex's `q`) and
  /// repeats UVs past [0, 1] itself, so textured triangles need no cutting.
  bool backendMapsTextures = false;

 private:
  void AddRepeated(const Corner& a, const Corner& b, const Corner& c);
  /// The part of a triangle in front of the near plane, whole.
  void AddClippedToNear(const Corner (&k)[3]);
  /// A triangle in view space, in front of the near plane, projected.
  void AddViewed(const Vector3 (&view)[3], const Color (&colors)[3], const Vector2 (&uvs)[3]);

  Vector3 position_{0, 0, 0};
  glm::mat3 view_{1.f};  // world directions to view ones
  float tanHalf_ = 1, orthoSize_ = 5, near_ = 0.3f, far_ = 1000;
  bool orthographic_ = false;
  float width_ = 1, height_ = 1;
};

}  // namespace engine
