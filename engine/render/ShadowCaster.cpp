#include "engine/render/ShadowCaster.h"

#include <cmath>

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

constexpr int kSegments = 20;

Vector3 OnGround(Vector3 p, Vector2 offset) { return {p.x + offset.x, p.y + offset.y, 0.f}; }

Vector2 Flat(Vector3 v, Vector2 fallback) {
  Vector2 f(v.x, v.y);
  float len = glm::length(f);
  return len > 1e-6f ? f / len : fallback;
}

}  // namespace

Vector3 ShadowCaster::SortPoint() const { return OnGround(transform().position(), offset); }

void ShadowCaster::Emit(DrawList& list) const {
  list.texture = nullptr;
  const Color core = color * MaterialTint();
  Color clear = core;
  clear.a = 0;
  const float soft = math::Clamp01(softness);
  const Vector2 uv0(0, 0);
  if (shape == ShadowShape::Ellipse) {
    const Vector3 centre = OnGround(transform().position(), offset);
    if (list.Depth(centre) > list.shadowDistance) return;
    const Vector2 ax = Flat(transform().right(), {1, 0}) * (size.x * 0.5f);
    const Vector2 ay = Flat(transform().up(), {0, 1}) * (size.y * 0.5f);
    auto ring = [&](int i, float k) {
      float a = 2.f * math::kPi * static_cast<float>(i) / kSegments;
      Vector2 p = (ax * std::cos(a) + ay * std::sin(a)) * k;
      return Vector3(centre.x + p.x, centre.y + p.y, 0.f);
    };
    for (int i = 0; i < kSegments; ++i) {
      Vector3 i0 = ring(i, 1.f - soft), i1 = ring(i + 1, 1.f - soft);
      Vector3 o0 = ring(i, 1.f), o1 = ring(i + 1, 1.f);
      if (soft < 1.f) list.AddTriangle({centre, i0, i1}, {core, core, core}, {uv0, uv0, uv0});
      if (soft > 0.f) {
        list.AddTriangle({i0, o0, o1}, {core, clear, clear}, {uv0, uv0, uv0});
        list.AddTriangle({i0, o1, i1}, {core, clear, core}, {uv0, uv0, uv0});
      }
    }
    return;
  }
  const MeshFilter* filter = GetComponent<MeshFilter>();
  if (!filter || !filter->sharedMesh()) return;
  const auto& vs = filter->sharedMesh()->vertices();
  if (vs.size() < 4) return;
  const Transform& tr = transform();
  // Across one pair: outer edge, inner edge, inner edge, outer edge.
  auto band = [&](std::size_t pair, Vector3 (&out)[4]) {
    Vector3 l = OnGround(tr.TransformPoint(vs[2 * pair]), offset);
    Vector3 r = OnGround(tr.TransformPoint(vs[2 * pair + 1]), offset);
    Vector3 mid = (l + r) * 0.5f, half = (r - l) * 0.5f;
    out[0] = mid - half * (1.f + soft);
    out[1] = mid - half * (1.f - soft);
    out[2] = mid + half * (1.f - soft);
    out[3] = mid + half * (1.f + soft);
  };
  const Color across[4] = {clear, core, core, clear};
  Vector3 a[4], b[4];
  band(0, a);
  for (std::size_t pair = 1; 2 * pair + 1 < vs.size(); ++pair) {
    band(pair, b);
    if (list.Depth((a[1] + b[2]) * 0.5f) <= list.shadowDistance) {
      for (int k = 0; k < 3; ++k) {
        list.AddTriangle({a[k], b[k], a[k + 1]}, {across[k], across[k], across[k + 1]}, {uv0, uv0, uv0});
        list.AddTriangle({a[k + 1], b[k], b[k + 1]}, {across[k + 1], across[k], across[k + 1]}, {uv0, uv0, uv0});
      }
    }
    for (int k = 0; k < 4; ++k) a[k] = b[k];
  }
}

void ShadowCaster::Visit(FieldVisitor& v) {
  Renderer::Visit(v);
  Field(v, "shape", shape);
  Field(v, "size", size);
  Field(v, "offset", offset);
  Field(v, "color", color);
  Field(v, "softness", softness);
  if (v.IsLoading() && shape != ShadowShape::Ellipse && shape != ShadowShape::Ribbon)
    throw ArgumentException("shape must be 0 (ellipse) or 1 (ribbon)");
}

}  // namespace engine
