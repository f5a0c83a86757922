/*
 * Draws a sprite as a quad of two triangles, placed by the transform and appended to a draw list.
 * The image comes from the sprite or else the material, and without one the quad is plain colour.
 * A positive tileSize repeats the image; otherwise the quad shrinks to the image's visible part.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"

namespace engine {

void SpriteRenderer::Emit(DrawList& list) const {
  const Sprite* image = sprite.get();
  if (!image && sharedMaterial()) image = sharedMaterial()->MainTexture();
  if (image && image->width() <= 0) image = nullptr;
  list.texture = image;
  Matrix4x4 m = transform().localToWorldMatrix();
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  // Image rows run top first, so the quad's top edge takes v = 0.
  Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Vector2 local[4] = {{-hx, hy}, {hx, hy}, {hx, -hy}, {-hx, -hy}};
  if (tileSize.x > 0 && tileSize.y > 0) {
    // UVs are measured from the quad's centre: 2 units wide with tiles of 0.5 runs from -2 to 2,
    // four repeats.
    for (int i = 0; i < 4; ++i) uvs[i] = {local[i].x / tileSize.x, -local[i].y / tileSize.y};
  } else if (image) {
    // Only the part of the image that shows: clear margins cost as much to draw as the rest.
    const Vector4 shown = image->visibleUV();
    // An image with nothing visible has an all-zero box and adds no triangles.
    if (shown.z <= shown.x || shown.w <= shown.y) return;
    const Vector2 cut[4] = {{shown.x, shown.y}, {shown.z, shown.y}, {shown.z, shown.w},
                            {shown.x, shown.w}};
    for (int i = 0; i < 4; ++i) {
      uvs[i] = cut[i];
      // Position and UV are cut alike, so the picture stays put: with hx = 2, a cut at 0.25 lands
      // on x = -1.
      local[i] = {-hx + cut[i].x * 2.f * hx, hy - cut[i].y * 2.f * hy};
    }
  }
  Vector3 corners[4];
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(m * Vector4(local[i].x, local[i].y, 0, 1));
  Color c = color * MaterialTint();
  const Color cs[3] = {c, c, c};
  if (image) {
    // Both triangles take the larger step count, so their shared diagonal is treated alike.
    const int steps = std::max(list.PerspectiveSteps({corners[0], corners[1], corners[2]}),
                               list.PerspectiveSteps({corners[0], corners[2], corners[3]}));
    list.AddTexturedTriangle({corners[0], corners[1], corners[2]}, cs, {uvs[0], uvs[1], uvs[2]}, steps);
    list.AddTexturedTriangle({corners[0], corners[2], corners[3]}, cs, {uvs[0], uvs[2], uvs[3]}, steps);
  } else {
    list.AddTriangle({corners[0], corners[1], corners[2]}, cs, {uvs[0], uvs[1], uvs[2]});
    list.AddTriangle({corners[0], corners[2], corners[3]}, cs, {uvs[0], uvs[2], uvs[3]});
  }
}

void SpriteRenderer::Visit(FieldVisitor& v) {
  Renderer::Visit(v);
  Field(v, "sprite", sprite);
  Field(v, "color", color);
  Field(v, "size", size);
  Field(v, "tileSize", tileSize);
}

}  // namespace engine
