#include "engine/render/ShadowCaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// Shadows are textured with a soft alpha made once per softness step: the
// software rasteriser pays per triangle, so two triangles beat a fan.
constexpr int kSoftSteps = 16;

float Fade(float edge, float inner) {
  if (edge <= inner) return 1.f;
  float t = math::Clamp01((edge - inner) / std::max(1.f - inner, 1e-4f));
  return 1.f - t * t * (3.f - 2.f * t);
}

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(math::Clamp01(v) * 255.f + 0.5f); }

int SoftStep(float softness) { return static_cast<int>(std::lround(math::Clamp01(softness) * kSoftSteps)); }

/// White, with alpha 1 inside (1 − softness) of the radius, fading to 0 at the rim.
const Sprite& Blob(float softness) {
  static std::shared_ptr<Sprite> blobs[kSoftSteps + 1];
  const int step = SoftStep(softness);
  std::shared_ptr<Sprite>& blob = blobs[step];
  if (!blob) {
    constexpr int n = 64;
    const float inner = 1.f - static_cast<float>(step) / kSoftSteps;
    std::vector<std::uint8_t> px(static_cast<std::size_t>(n * n * 4), 255);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        float dx = (static_cast<float>(x) + 0.5f) / n * 2.f - 1.f,
              dy = (static_cast<float>(y) + 0.5f) / n * 2.f - 1.f;
        float r = std::sqrt(dx * dx + dy * dy);
        px[static_cast<std::size_t>((y * n + x) * 4 + 3)] = r >= 1.f ? 0 : Byte(Fade(r, inner));
      }
    blob = Sprite::FromPixels(n, n, std::move(px));
  }
  return *blob;
}

Vector3 OnGround(Vector3 p, Vector2 offset) { return {p.x + offset.x, p.y + offset.y, 0.f}; }

Vector2 Flat(Vector3 v, Vector2 fallback) {
  Vector2 f(v.x, v.y);
  float len = glm::length(f);
  return len > 1e-6f ? f / len : fallback;
}

// A ribbon's shadow joins its pairs at least this far apart (world units).
constexpr float kRibbonStep = 0.5f;

}  // namespace

Vector3 ShadowCaster::SortPoint() const { return OnGround(transform().position(), offset); }

void ShadowCaster::Emit(DrawList& list) const {
  const Color core = color * MaterialTint();
  const Color cs[3] = {core, core, core};
  if (shape == ShadowShape::Ellipse) {
    const Vector3 centre = OnGround(transform().position(), offset);
    if (list.Depth(centre) > list.shadowDistance) return;
    list.texture = &Blob(softness);
    const Vector2 ax = Flat(transform().right(), {1, 0}) * (size.x * 0.5f);
    const Vector2 ay = Flat(transform().up(), {0, 1}) * (size.y * 0.5f);
    auto corner = [&](float i, float j) {
      Vector2 p = ax * i + ay * j;
      return Vector3(centre.x + p.x, centre.y + p.y, 0.f);
    };
    const Vector3 q[4] = {corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)};
    list.AddTriangle({q[0], q[1], q[2]}, cs, {Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)});
    list.AddTriangle({q[0], q[2], q[3]}, cs, {Vector2(0, 0), Vector2(1, 1), Vector2(0, 1)});
    return;
  }
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return;
  const auto& vs = filter->sharedMesh()->vertices();
  if (vs.size() < 4) return;
  // A plain band: the software rasteriser draws flat triangles far faster
  // than textured or shaded ones, and a wall has many.
  list.texture = nullptr;
  const Transform& tr = transform();
  const float widen = 1.f + 0.5f * math::Clamp01(softness);
  // Across one pair: the widened left edge and right edge, and the middle.
  struct Across {
    Vector3 left, right, mid;
  };
  auto across = [&](std::size_t pair) {
    Vector3 l = OnGround(tr.TransformPoint(vs[2 * pair]), offset);
    Vector3 r = OnGround(tr.TransformPoint(vs[2 * pair + 1]), offset);
    Vector3 mid = (l + r) * 0.5f, half = (r - l) * (0.5f * widen);
    return Across{mid - half, mid + half, mid};
  };
  const std::size_t pairs = vs.size() / 2;
  Across a = across(0);
  for (std::size_t pair = 1; pair < pairs; ++pair) {
    Across b = across(pair);
    if (pair + 1 < pairs && glm::distance(a.mid, b.mid) < kRibbonStep) continue;
    if (list.Depth((a.mid + b.mid) * 0.5f) <= list.shadowDistance) {
      const Vector2 uv(0, 0);
      list.AddTriangle({a.left, b.left, a.right}, cs, {uv, uv, uv});
      list.AddTriangle({a.right, b.left, b.right}, cs, {uv, uv, uv});
    }
    a = b;
  }
}

void ShadowCaster::Visit(FieldVisitor& v) {
  Renderer::Visit(v);
  Field(v, "shape", shape);
  Field(v, "size", size);
  Field(v, "offset", offset);
  Field(v, "color", color);
  Field(v, "softness", softness);
}

}  // namespace engine
