#include "engine/render/SpriteRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::Emit(DrawList& list) const {
  list.texture = sprite.get();
  Matrix4x4 m = transform().localToWorldMatrix();
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  Vector3 corners[4] = {Vector3(m * Vector4(-hx, hy, 0, 1)), Vector3(m * Vector4(hx, hy, 0, 1)),
                        Vector3(m * Vector4(hx, -hy, 0, 1)), Vector3(m * Vector4(-hx, -hy, 0, 1))};
  // Image rows run top first, so the quad's top edge takes v = 0.
  const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Color c = color * MaterialTint();
  const Color cs[3] = {c, c, c};
  list.AddTriangle({corners[0], corners[1], corners[2]}, cs, {uvs[0], uvs[1], uvs[2]});
  list.AddTriangle({corners[0], corners[2], corners[3]}, cs, {uvs[0], uvs[2], uvs[3]});
}

void SpriteRenderer::Visit(FieldVisitor& v) {
  Renderer::Visit(v);
  Field(v, "sprite", sprite);
  Field(v, "color", color);
  Field(v, "size", size);
}

}  // namespace engine
