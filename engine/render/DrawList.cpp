#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {

void DrawList::Begin(const Camera& camera, int width, int height) {
  position_ = camera.transform().position();
  view_ = glm::mat3_cast(glm::inverse(camera.transform().rotation()));
  tanHalf_ = std::tan(camera.fieldOfView * 0.5f * math::kDeg2Rad);
  orthoSize_ = camera.orthographicSize;
  orthographic_ = camera.orthographic;
  near_ = camera.nearClipPlane;
  far_ = camera.farClipPlane;
  width_ = static_cast<float>(width);
  height_ = static_cast<float>(height);
}

float DrawList::Depth(Vector3 world) const { return (view_ * (world - position_)).z; }

void DrawList::AddTriangle(const Vector3 (&world)[3], const Color (&colors)[3], const Vector2 (&uvs)[3]) {
  Vector3 view[3];
  for (int i = 0; i < 3; ++i) {
    view[i] = view_ * (world[i] - position_);
    if (view[i].z < near_) return;
  }
  AddViewed(view, colors, uvs);
}

void DrawList::AddViewed(const Vector3 (&view)[3], const Color (&colors)[3], const Vector2 (&uvs)[3]) {
  if (view[0].z > far_ && view[1].z > far_ && view[2].z > far_) return;
  const int base = static_cast<int>(vertices.size());
  // Pixels per view unit at depth 1 (perspective) or at any depth (orthographic).
  const float halfH = orthographic_ ? orthoSize_ : tanHalf_;
  const float kx = 0.5f * width_ / (halfH * width_ / height_), ky = 0.5f * height_ / halfH;
  for (int i = 0; i < 3; ++i) {
    const float q = orthographic_ ? 1.f : 1.f / view[i].z;
    vertices.push_back({{0.5f * width_ + view[i].x * q * kx, 0.5f * height_ - view[i].y * q * ky}, colors[i], uvs[i], q});
    indices.push_back(base + i);
  }
}

}  // namespace engine

namespace engine {

using Corner = DrawList::Corner;

namespace {

Corner Lerp(const Corner& a, const Corner& b, float t) {
  return {a.world + (b.world - a.world) * t,
          {a.color.r + (b.color.r - a.color.r) * t, a.color.g + (b.color.g - a.color.g) * t,
           a.color.b + (b.color.b - a.color.b) * t, a.color.a + (b.color.a - a.color.a) * t},
          a.uv + (b.uv - a.uv) * t};
}

// A triangle cut by two strips keeps at most 7 corners; room to spare.
constexpr int kMaxCorners = 12;
struct Polygon {
  Corner c[kMaxCorners];
  int n = 0;
};

/// Keeps the part of `in` where sign × (uv[axis] − bound) ≥ 0. A cut point
/// is always made from its edge's lower-UV end, so the two polygons on
/// either side of an edge get the very same point (no seams).
void ClipHalf(const Polygon& in, Polygon& out, int axis, float bound, float sign) {
  out.n = 0;
  for (int i = 0; i < in.n; ++i) {
    const Corner& a = in.c[i];
    const Corner& b = in.c[(i + 1) % in.n];
    float da = sign * (a.uv[axis] - bound), db = sign * (b.uv[axis] - bound);
    if (da >= 0 && out.n < kMaxCorners) out.c[out.n++] = a;
    if (((da >= 0) != (db >= 0)) && out.n < kMaxCorners) {
      const bool aLow = a.uv[axis] < b.uv[axis];
      const Corner& lo = aLow ? a : b;
      const Corner& hi = aLow ? b : a;
      out.c[out.n++] = Lerp(lo, hi, (bound - lo.uv[axis]) / (hi.uv[axis] - lo.uv[axis]));
    }
  }
}

}  // namespace

int DrawList::PerspectiveSteps(const Vector3 (&world)[3]) const {
  if (orthographic_ || backendMapsTextures) return 1;
  float zmin = 1e30f, zmax = 0;
  Vector2 screen[3];
  float aspect = width_ / height_;
  for (int i = 0; i < 3; ++i) {
    Vector3 v = view_ * (world[i] - position_);
    // Reaching behind the near plane: fine pieces keep most of what is in front.
    if (v.z < near_) return 16;
    zmin = std::min(zmin, v.z);
    zmax = std::max(zmax, v.z);
    float halfH = v.z * tanHalf_, halfW = halfH * aspect;
    screen[i] = {(0.5f + 0.5f * v.x / halfW) * width_, (0.5f - 0.5f * v.y / halfH) * height_};
  }
  float edge = std::max({glm::distance(screen[0], screen[1]), glm::distance(screen[1], screen[2]),
                         glm::distance(screen[2], screen[0])});
  // An edge of L pixels whose ends' depths differ by the ratio r strays about
  // L (r − 1) / 4 pixels in its middle; n steps cut that by n². Held to a
  // quarter of a pixel, so SDL's affine pieces land where the loops' perspective does.
  constexpr float kMaxStray = 0.25f;
  float stray = edge * (zmax / zmin - 1.f) * 0.25f;
  int n = static_cast<int>(std::ceil(std::sqrt(std::max(stray / kMaxStray, 0.f))));
  return std::clamp(n, 1, 16);
}

void DrawList::AddTexturedTriangle(const Vector3 (&world)[3], const Color (&colors)[3],
                                   const Vector2 (&uvs)[3], int steps) {
  if (backendMapsTextures) {
    AddClippedToNear({{world[0], colors[0], uvs[0]}, {world[1], colors[1], uvs[1]}, {world[2], colors[2], uvs[2]}});
    return;
  }
  const int n = std::clamp(steps, 1, 16);
  const Corner k[3] = {
      {world[0], colors[0], uvs[0]}, {world[1], colors[1], uvs[1]}, {world[2], colors[2], uvs[2]}};
  // Weights from whole numbers over n: a point on an edge depends on that
  // edge's ends alone, so neighbours cut with the same n meet exactly.
  auto at = [&](int i, int j) {
    const float wb = static_cast<float>(i) / static_cast<float>(n),
                wc = static_cast<float>(j) / static_cast<float>(n);
    const float wa = static_cast<float>(n - i - j) / static_cast<float>(n);
    Corner p;
    p.world = k[0].world * wa + k[1].world * wb + k[2].world * wc;
    p.color = {k[0].color.r * wa + k[1].color.r * wb + k[2].color.r * wc,
               k[0].color.g * wa + k[1].color.g * wb + k[2].color.g * wc,
               k[0].color.b * wa + k[1].color.b * wb + k[2].color.b * wc,
               k[0].color.a * wa + k[1].color.a * wb + k[2].color.a * wc};
    p.uv = k[0].uv * wa + k[1].uv * wb + k[2].uv * wc;
    return p;
  };
  if (n == 1) {
    AddRepeated(k[0], k[1], k[2]);
    return;
  }
  for (int j = 0; j < n; ++j)
    for (int i = 0; i + j < n; ++i) {
      AddRepeated(at(i, j), at(i + 1, j), at(i, j + 1));
      if (i + j + 1 < n) AddRepeated(at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
    }
}

void DrawList::AddClippedToNear(const Corner (&k)[3]) {
  Vector3 view[3];
  float z[3];
  bool behind = false;
  for (int i = 0; i < 3; ++i) {
    view[i] = view_ * (k[i].world - position_);
    z[i] = orthographic_ ? near_ : view[i].z;
    behind = behind || z[i] < near_;
  }
  if (!behind) {
    AddViewed(view, {k[0].color, k[1].color, k[2].color}, {k[0].uv, k[1].uv, k[2].uv});
    return;
  }
  // The part in front of the near plane, cut a little inside it so the
  // pieces are not dropped for a rounding step.
  const float plane = near_ * 1.0001f;
  Corner kept[4];
  int n = 0;
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    if (z[i] >= plane) kept[n++] = k[i];
    if ((z[i] >= plane) != (z[j] >= plane)) {
      const bool iLow = z[i] < z[j];  // from the same end either way: neighbours meet
      const Corner& lo = iLow ? k[i] : k[j];
      const Corner& hi = iLow ? k[j] : k[i];
      const float zl = iLow ? z[i] : z[j], zh = iLow ? z[j] : z[i];
      kept[n++] = Lerp(lo, hi, (plane - zl) / (zh - zl));
    }
  }
  for (int i = 1; i + 1 < n; ++i)
    AddTriangle({kept[0].world, kept[i].world, kept[i + 1].world}, {kept[0].color, kept[i].color, kept[i + 1].color},
                {kept[0].uv, kept[i].uv, kept[i + 1].uv});
}

void DrawList::AddRepeated(const Corner& p0, const Corner& p1, const Corner& p2) {
  Polygon tri;
  tri.n = 3;
  tri.c[0] = p0;
  tri.c[1] = p1;
  tri.c[2] = p2;
  Vector2 lo = glm::min(p0.uv, glm::min(p1.uv, p2.uv)), hi = glm::max(p0.uv, glm::max(p1.uv, p2.uv));
  const float u0 = std::floor(lo.x), v0 = std::floor(lo.y);
  // A texture repeated this often is noise; the cap bounds the work.
  const int nu = std::clamp(static_cast<int>(std::ceil(hi.x - u0)), 1, 64);
  const int nv = std::clamp(static_cast<int>(std::ceil(hi.y - v0)), 1, 64);
  Polygon a, b, c, d;
  for (int iu = 0; iu < nu; ++iu) {
    const float ku = u0 + static_cast<float>(iu);
    const Polygon* strip = &tri;
    if (nu > 1) {
      ClipHalf(tri, a, 0, ku, 1.f);
      ClipHalf(a, b, 0, ku + 1.f, -1.f);
      strip = &b;
    }
    if (strip->n < 3) continue;
    for (int iv = 0; iv < nv; ++iv) {
      const float kv = v0 + static_cast<float>(iv);
      const Polygon* piece = strip;
      if (nv > 1) {
        ClipHalf(*strip, c, 1, kv, 1.f);
        ClipHalf(c, d, 1, kv + 1.f, -1.f);
        piece = &d;
      }
      if (piece->n < 3) continue;
      const Vector2 shift(ku, kv);
      // The backend refuses a whole batch over one UV a rounding step past [0, 1].
      auto uvOf = [&](const Corner& k) { return glm::clamp(k.uv - shift, Vector2(0.f), Vector2(1.f)); };
      for (int i = 1; i + 1 < piece->n; ++i) {
        const Corner& p = piece->c[0];
        const Corner& q = piece->c[i];
        const Corner& r = piece->c[i + 1];
        AddTriangle({p.world, q.world, r.world}, {p.color, q.color, r.color}, {uvOf(p), uvOf(q), uvOf(r)});
      }
    }
  }
}

}  // namespace engine
