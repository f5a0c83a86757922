/*
 * Turns the live particles of the system on the same object into two triangles each on the draw
 * list. Orientation, tint, image and corner offsets are worked out once per call, so the loop adds
 * just each particle's position, size and colour. The particles are read, never changed.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/assets/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ParticleSystemRenderer::Emit(DrawList& list) const {
  const ParticleSystem* system = GetComponent<ParticleSystem>();
  if (!system || system->particles().empty()) return;
  Quaternion facing = transform().rotation();
  // Without a main camera the quads lie in the world XY plane.
  if (alignment == Alignment::View) {
    const Camera* cam = Camera::main();
    facing = cam ? cam->transform().rotation() : math::Identity();
  }
  const Vector3 right = facing * Vector3(1, 0, 0);
  const Vector3 up = facing * Vector3(0, 1, 0);
  const Color tint = MaterialTint();
  // With a main texture each particle shows the whole image; without, a plain quad.
  const Sprite* image = sharedMaterial() ? sharedMaterial()->MainTexture() : nullptr;
  if (image && image->width() <= 0) image = nullptr;
  list.texture = image;
  // Only the part of the image that shows (the whole quad without one).
  Vector4 shown{0, 0, 1, 1};
  if (image) shown = image->visibleUV();
  // An image with no visible area draws nothing, rather than falling back to a plain quad.
  if (shown.z <= shown.x || shown.w <= shown.y) return;
  // Corner order must match the triangles added below: tl, tr, br, then tl, br, bl.
  const Vector2 first[3] = {{shown.x, shown.y}, {shown.z, shown.y}, {shown.z, shown.w}};
  const Vector2 second[3] = {{shown.x, shown.y}, {shown.z, shown.w}, {shown.x, shown.w}};
  const Vector2 none[3] = {{0, 0}, {0, 0}, {0, 0}};
  // From the centre, in halves of the size: u right, v down.
  const float left = shown.x * 2.f - 1.f, right1 = shown.z * 2.f - 1.f;
  // Trimming keeps the image in place: a visible u from 0.25 to 1 gives left -0.5 and right1 1, so
  // the quad loses its empty quarter without shifting.
  const float top = 1.f - shown.y * 2.f, bottom = 1.f - shown.w * 2.f;
  for (const Particle& p : system->particles()) {
    const Vector3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    const Vector3 tl = p.position + r * left + u * top, tr = p.position + r * right1 + u * top;
    const Vector3 br = p.position + r * right1 + u * bottom, bl = p.position + r * left + u * bottom;
    const Color c = p.color * tint;
    const Color cs[3] = {c, c, c};
    list.AddTriangle({tl, tr, br}, cs, image ? first : none);
    list.AddTriangle({tl, br, bl}, cs, image ? second : none);
  }
}

void ParticleSystemRenderer::Visit(FieldVisitor& v) {
  Renderer::Visit(v);
  Field(v, "alignment", alignment);
}

}  // namespace engine
