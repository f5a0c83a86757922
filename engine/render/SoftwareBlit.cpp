/*
 * Blends rectangles and triangles into an RGBA byte image on the CPU. Both shapes are cut into
 * rows of covered pixels by `Span`, and a row is then copied, tinted or blended, as cheaply as its
 * colours and opacity allow. Texels that need a tint are gathered into a scratch row first, which
 * is thread_local and refilled for each row. The SSE2 loops take four pixels at a time and round
 * as the scalar loops after them do, so a pixel's result does not depend on where it falls in a
 * run.
 */
#include "engine/render/SoftwareBlit.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::soft {
namespace {

/// x * a / 255, rounded, for bytes.
inline unsigned Mul255(unsigned x, unsigned a) {
  // Divides by 255 with shifts alone: 128 rounds, and t >> 8 makes up for shifting by 256 instead.
  // For x = 200 and a = 128, t is 25728, t >> 8 is 100, and 25828 >> 8 gives 100, as 25600 / 255 =
  // 100.4 does.
  unsigned t = x * a + 128;
  return (t + (t >> 8)) >> 8;
}

/// Bytes (R, G, B, A) as one word, in memory order.
inline std::uint32_t Pack(unsigned r, unsigned g, unsigned b, unsigned a) {
  // Going through bytes puts R first in memory on either byte order, so the word can be copied
  // straight onto a pixel.
  const std::uint8_t bytes[4] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
                                 static_cast<std::uint8_t>(b), static_cast<std::uint8_t>(a)};
  std::uint32_t w;
  std::memcpy(&w, bytes, 4);
  return w;
}

/// `n` pixels from `d` become premultiplied `src` plus themselves times
/// k / 255: two channels a multiply, as `Mul255` rounds each.
inline void OverRun(std::uint8_t* d, int n, std::uint32_t src, unsigned k) {
  // `i` and `d` carry on from the SSE2 loop, so the scalar loop does the last 0 to 3 pixels, or
  // the whole run without SSE2.
  int i = 0;
#if defined(__SSE2__)
  // Four pixels a step, each channel widened to 16 bits: the same sums.
  const __m128i zero = _mm_setzero_si128(), kk = _mm_set1_epi16(static_cast<short>(k));
  const __m128i half = _mm_set1_epi16(128), s4 = _mm_set1_epi32(static_cast<int>(src));
  for (; i + 4 <= n; i += 4, d += 16) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    // A lane reaches at most 255 * 255 + 128 = 65153 here and 65407 after the next addition, so it
    // never wraps at 16 unsigned bits.
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), kk), half);
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), kk), half);
    lo = _mm_srli_epi16(_mm_add_epi16(lo, _mm_srli_epi16(lo, 8)), 8);
    hi = _mm_srli_epi16(_mm_add_epi16(hi, _mm_srli_epi16(hi, 8)), 8);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_add_epi8(_mm_packus_epi16(lo, hi), s4));
  }
#endif
  for (; i < n; ++i, d += 4) {
    std::uint32_t p;
    std::memcpy(&p, d, 4);
    // Bytes 0 and 2 each get an empty byte above them, so one multiply scales both without the
    // products meeting. The 0x80 in each half is the 128 of `Mul255`.
    std::uint32_t lo = (p & 0x00FF00FFu) * k + 0x00800080u;
    std::uint32_t hi = ((p >> 8) & 0x00FF00FFu) * k + 0x00800080u;
    lo = ((lo + ((lo >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
    // The final shift down is left out: bytes 1 and 3 already stand in their own places once the
    // rest is masked off.
    hi = (hi + ((hi >> 8) & 0x00FF00FFu)) & 0xFF00FF00u;
    // A plain add works only if `src` is premultiplied by an alpha of 255 - k. Its channels are
    // then at most 255 - k and the scaled destination at most k, so no byte passes 255 and carries
    // into its neighbour.
    p = src + (lo | hi);
    std::memcpy(d, &p, 4);
  }
}

/// `n` pixels from `d` set to `word`.
inline void SetRun(std::uint8_t* d, int n, std::uint32_t word) {
  for (int i = 0; i < n; ++i, d += 4) std::memcpy(d, &word, 4);
}

/// Source over destination, source not premultiplied.
inline void Over(std::uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
  // Alpha goes in unscaled, so over an opaque pixel the new alpha is a + (255 - a) = 255 and the
  // target stays opaque.
  OverRun(d, 1, Pack(Mul255(r, a), Mul255(g, a), Mul255(b, a), a), 255 - a);
}

#if defined(__SSE2__)
/// x * a / 255 rounded, as `Mul255`, in each 16-bit lane.
inline __m128i Mul255x8(__m128i x, __m128i a) {
  // Lanes of both arguments must hold byte values, 0 to 255, or the 16-bit product is cut off.
  const __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, a), _mm_set1_epi16(128));
  return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}
#endif

/// `n` opaque texels times an opaque `tint` written over `d`: the
/// destination neither read nor blended, as a texel times 255 alpha covers it.
inline void TintRun(std::uint8_t* d, const std::uint32_t* texels, int n, Rgba tint) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  // Lanes run in memory order, R first. The 255 in the alpha lane passes an opaque texel's alpha
  // through unchanged, which agrees with the 255 the scalar loop writes outright.
  const __m128i k = _mm_setr_epi16(tint.r, tint.g, tint.b, 255, tint.r, tint.g, tint.b, 255);
  for (; i + 4 <= n; i += 4, d += 16) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    const __m128i lo = Mul255x8(_mm_unpacklo_epi8(p, zero), k);
    const __m128i hi = Mul255x8(_mm_unpackhi_epi8(p, zero), k);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(lo, hi));
  }
#endif
  for (; i < n; ++i, d += 4) {
    std::uint8_t t[4];
    std::memcpy(t, texels + i, 4);
    const std::uint32_t w = Pack(Mul255(t[0], tint.r), Mul255(t[1], tint.g), Mul255(t[2], tint.b), 255);
    std::memcpy(d, &w, 4);
  }
}

/// `n` texels times `tint` blended over `d`, as `Over` per pixel (a zero
/// alpha leaves a pixel as it is, a full one replaces it: the same sums).
inline void TintOverRun(std::uint8_t* d, const std::uint32_t* texels, int n, Rgba tint) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  const __m128i k = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
  // Alpha is premultiplied by 255, that is kept as it is.
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  for (; i + 4 <= n; i += 4, d += 16) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    __m128i out[2];
    for (int half = 0; half < 2; ++half) {
      const __m128i t = half ? _mm_unpackhi_epi8(p, zero) : _mm_unpacklo_epi8(p, zero);
      const __m128i c = Mul255x8(t, k);  // tinted texel, its alpha in lanes 3 and 7
      // Spreads each pixel's alpha over its four lanes, lane 3 over the low half and lane 7 over
      // the high one, so one multiply can premultiply two pixels.
      __m128i a = _mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3));
      a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
      const __m128i s =
          Mul255x8(c, _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full)));
      const __m128i dd = half ? _mm_unpackhi_epi8(q, zero) : _mm_unpacklo_epi8(q, zero);
      // Source over destination: an opaque texel of red 200 under a white tint of alpha 128 gives
      // a = 128 and s = 100. A destination red of 50 keeps Mul255(50, 127) = 25, and the sum is
      // 125.
      out[half] = _mm_add_epi16(s, Mul255x8(dd, _mm_sub_epi16(full, a)));
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(out[0], out[1]));
  }
#endif
  for (; i < n; ++i, d += 4) {
    std::uint8_t t[4];
    std::memcpy(t, texels + i, 4);
    const unsigned a = Mul255(t[3], tint.a);
    // Alpha is tinted too, so a texel can vanish through its own alpha or through the tint's.
    if (a) Over(d, Mul255(t[0], tint.r), Mul255(t[1], tint.g), Mul255(t[2], tint.b), a);
  }
}

/// First and one-past-last pixel whose centre lies in [lo, hi), within [0, n).
inline void Span(float lo, float hi, int n, int& first, int& last) {
  // For lo = 1.2 and hi = 3.5 this gives 1 and 3, that is pixels 1 and 2: the centre at 3.5
  // belongs to the next span, so neighbours sharing an edge neither overlap nor leave a gap. An
  // empty or off-target range comes out as first >= last, which callers must test.
  first = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
  last = std::min(n, static_cast<int>(std::ceil(hi - 0.5f)));
}

}  // namespace

// Stops at the first alpha below 255; with no pixels at all the answer is true.
bool Opaque(const std::uint8_t* pixels, std::size_t pixelCount) {
  for (std::size_t i = 0; i < pixelCount; ++i)
    if (pixels[i * 4 + 3] != 255) return false;
  return true;
}

// Maps each covered pixel centre back to a texel. The edges must be in order, so an image is
// mirrored by swapping `u0` with `u1` or `v0` with `v1`, which makes the step negative.
void BlitRect(const Pixels& dst, float left, float top, float right, float bottom, const Texels& src,
              float u0, float v0, float u1, float v1, Rgba tint) {
  // Written as a negated test so that a NaN edge is turned away too, and the divisions by the
  // rectangle's sides never meet zero.
  if (!(right > left) || !(bottom > top) || src.width <= 0 || src.height <= 0 || tint.a == 0) return;
  int x0, x1, y0, y1;
  Span(left, right, dst.width, x0, x1);
  Span(top, bottom, dst.height, y0, y1);
  if (x0 >= x1 || y0 >= y1) return;
  // The texel column of each pixel column, found once.
  thread_local std::vector<int> columns;
  columns.resize(static_cast<std::size_t>(x1 - x0));
  // Texels per pixel: 64 texels drawn across 128 pixels give 0.5, so the first two pixel centres
  // sample at 0.25 and 0.75, both in texel 0.
  const float du = (u1 - u0) / (right - left) * static_cast<float>(src.width);
  const float dv = (v1 - v0) / (bottom - top) * static_cast<float>(src.height);
  for (int x = x0; x < x1; ++x) {
    float u = u0 * static_cast<float>(src.width) + (static_cast<float>(x) + 0.5f - left) * du;
    // The clamp repeats the border texel when rounding, or a `u0` or `u1` outside 0 to 1, leads
    // past the row.
    columns[static_cast<std::size_t>(x - x0)] = std::clamp(static_cast<int>(std::floor(u)), 0, src.width - 1);
  }
  // A white opaque tint changes no byte, so opaque texels can go over as they are.
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
  for (int y = y0; y < y1; ++y) {
    float v = v0 * static_cast<float>(src.height) + (static_cast<float>(y) + 0.5f - top) * dv;
    const int row = std::clamp(static_cast<int>(std::floor(v)), 0, src.height - 1);
    const std::uint8_t* s =
        src.data + static_cast<std::size_t>(row) * static_cast<std::size_t>(src.width) * 4;
    std::uint8_t* d = dst.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.pitch) +
                      static_cast<std::size_t>(x0) * 4;
    const int* col = columns.data();
    if (plain && src.opaque) {
      const int n = x1 - x0;
      // At one texel a pixel the first and last columns are n - 1 apart, as 3 and 12 are for ten
      // pixels, and the row goes over in one copy.
      if (col[n - 1] - col[0] == n - 1) {
        std::memcpy(d, s + col[0] * 4, static_cast<std::size_t>(n) * 4);
      } else {
        for (int i = 0; i < n; ++i, d += 4) std::memcpy(d, s + col[i] * 4, 4);
      }
    } else {
      // The row's texels, then tinted and blended four at a time.
      const int n = x1 - x0;
      // The columns may skip or repeat texels, while the tint loops load four neighbouring words,
      // so the row is laid out in order first.
      thread_local std::vector<std::uint32_t> texels;
      texels.resize(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) std::memcpy(&texels[static_cast<std::size_t>(i)], s + col[i] * 4, 4);
      // The target may go unread only if both alphas are 255; either one below that lets it show
      // through.
      if (src.opaque && tint.a == 255)
        TintRun(d, texels.data(), n, tint);
      else
        TintOverRun(d, texels.data(), n, tint);
    }
  }
}

void FillRect(const Pixels& dst, float left, float top, float right, float bottom, Rgba color) {
  if (color.a == 0) return;
  int x0, x1, y0, y1;
  Span(left, right, dst.width, x0, x1);
  Span(top, bottom, dst.height, y0, y1);
  if (x0 >= x1 || y0 >= y1) return;
  const unsigned k = 255 - color.a;
  // Worked out once for the whole rectangle. An opaque colour is stored as it is, and a
  // translucent one is premultiplied, as `OverRun` needs with k = 255 - alpha.
  const std::uint32_t word =
      k == 0 ? Pack(color.r, color.g, color.b, 255)
             : Pack(Mul255(color.r, color.a), Mul255(color.g, color.a), Mul255(color.b, color.a), color.a);
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* d = dst.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.pitch) +
                      static_cast<std::size_t>(x0) * 4;
    if (k == 0)
      SetRun(d, x1 - x0, word);
    else
      OverRun(d, x1 - x0, word, k);
  }
}

namespace {

/// A value across a triangle: at the origin pixel centre and its steps.
struct Plane {
  // `at` is the value at coordinate (0, 0), the target's top left corner, so a pixel centre is
  // reached with x + 0.5 and y + 0.5.
  float at, dx, dy;
};

// Finds the linear function that takes the three given values at the corners. `inverseArea` must
// be signed in the same corner order, which makes either winding work. Corners (0, 0), (10, 0) and
// (0, 10) with values 0, 100 and 0 have an inverse of 0.01, giving dx = 10, dy = 0 and at = 0.
Plane PlaneOf(const Vertex& p0, const Vertex& p1, const Vertex& p2, float a0, float a1, float a2,
              float inverseArea) {
  const float e1x = p1.x - p0.x, e1y = p1.y - p0.y, e2x = p2.x - p0.x, e2y = p2.y - p0.y;
  const float dx = ((a1 - a0) * e2y - (a2 - a0) * e1y) * inverseArea;
  const float dy = ((a2 - a0) * e1x - (a1 - a0) * e2x) * inverseArea;
  return {a0 - dx * p0.x - dy * p0.y, dx, dy};
}

// Clamped first, since rounding in a plane can carry a value slightly below 0 or above 255 near an
// edge.
inline unsigned ToByte(float v) { return static_cast<unsigned>(std::clamp(v, 0.f, 255.f) + 0.5f); }

// Finds each row's left and right ends from the edges, evaluates the planes at its first pixel and
// steps them along. Corners may come in either winding. `tex` is null for colour alone; otherwise
// its sides must be positive, which `DrawTriangles` sees to.
void DrawTriangle(const Pixels& dst, const Vertex& p0, const Vertex& p1, const Vertex& p2,
                  const Texels* tex) {
  const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  // This is twice the triangle's signed area. The negated test drops NaN corners as well as
  // slivers too thin to divide by.
  if (!(std::fabs(area) > 1e-6f)) return;
  const float minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
  int y0, y1;
  Span(minY, maxY, dst.height, y0, y1);
  if (y0 >= y1) return;
  const float minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
  if (maxX < 0.f || minX > static_cast<float>(dst.width)) return;

  const float inv = 1.f / area;
  const bool flat = p0.color.r == p1.color.r && p0.color.r == p2.color.r && p0.color.g == p1.color.g &&
                    p0.color.g == p2.color.g && p0.color.b == p1.color.b && p0.color.b == p2.color.b &&
                    p0.color.a == p1.color.a && p0.color.a == p2.color.a;
  Plane pr{}, pg{}, pb{}, pa{}, pu{}, pv{};
  if (!flat) {
    pr = PlaneOf(p0, p1, p2, p0.color.r, p1.color.r, p2.color.r, inv);
    pg = PlaneOf(p0, p1, p2, p0.color.g, p1.color.g, p2.color.g, inv);
    pb = PlaneOf(p0, p1, p2, p0.color.b, p1.color.b, p2.color.b, inv);
    pa = PlaneOf(p0, p1, p2, p0.color.a, p1.color.a, p2.color.a, inv);
  }
  float tw = 0, th = 0;
  if (tex) {
    tw = static_cast<float>(tex->width);
    th = static_cast<float>(tex->height);
    // Scaled from 0..1 to texels, so the whole part of a sampled value is the texel's index.
    pu = PlaneOf(p0, p1, p2, p0.u * tw, p1.u * tw, p2.u * tw, inv);
    pv = PlaneOf(p0, p1, p2, p0.v * th, p1.v * th, p2.v * th, inv);
  }
  // Each edge from its upper end, with its x step a row: a shared edge
  // gives both triangles the same x, so it draws once.
  struct Edge {
    float topX, topY, bottomY, slope;
  };
  Edge e[3];
  {
    const Vertex* ends[3][2] = {{&p0, &p1}, {&p1, &p2}, {&p2, &p0}};
    for (int i = 0; i < 3; ++i) {
      const bool down = ends[i][0]->y < ends[i][1]->y;
      const Vertex& a = down ? *ends[i][0] : *ends[i][1];
      const Vertex& b = down ? *ends[i][1] : *ends[i][0];
      // A level edge gets slope 0 in place of a division by zero. Its top equals its bottom, so no
      // row's centre line passes the test that would use it.
      e[i] = {a.x, a.y, b.y, b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f};
    }
  }
  const Rgba fc = p0.color;
  const unsigned fr = Mul255(fc.r, fc.a), fg = Mul255(fc.g, fc.a), fb = Mul255(fc.b, fc.a), fk = 255 - fc.a;
  const std::uint32_t flatWord = fk == 0 ? Pack(fc.r, fc.g, fc.b, 255) : Pack(fr, fg, fb, fc.a);
  const bool plain = flat && fc.r == 255 && fc.g == 255 && fc.b == 255 && fc.a == 255;

  for (int y = y0; y < y1; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    // The row's run: where its centre line crosses the edges, each edge
    // holding its upper end and not its lower, so a shared edge draws once.
    float left = 1e30f, right = -1e30f;
    for (const Edge& edge : e) {
      if (!(yc >= edge.topY && yc < edge.bottomY)) continue;
      // An edge from (2, 0) to (6, 4) has slope 1, so row 1, with its centre line at 1.5, crosses
      // it at x = 3.5.
      const float x = edge.topX + (yc - edge.topY) * edge.slope;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // A row that met no edge still has 1e30 and -1e30 here and drops out.
    if (!(right > left)) continue;
    int x0, x1;
    Span(left, right, dst.width, x0, x1);
    if (x0 >= x1) continue;
    std::uint8_t* d = dst.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.pitch) +
                      static_cast<std::size_t>(x0) * 4;
    // Taken after clipping to the target. Starting each row from the planes keeps the rounding of
    // the steps from piling up over rows.
    const float xc = static_cast<float>(x0) + 0.5f;
    if (!tex) {
      if (flat) {
        if (fc.a == 0) continue;
        if (fk == 0)
          SetRun(d, x1 - x0, flatWord);
        else
          OverRun(d, x1 - x0, flatWord, fk);
        continue;
      }
      float r = pr.at + pr.dx * xc + pr.dy * yc, g = pg.at + pg.dx * xc + pg.dy * yc,
            b = pb.at + pb.dx * xc + pb.dy * yc, a = pa.at + pa.dx * xc + pa.dy * yc;
      for (int x = x0; x < x1; ++x, d += 4, r += pr.dx, g += pg.dx, b += pb.dx, a += pa.dx) {
        // Colour and alpha are interpolated apart and multiplied only in `Over`, pixel by pixel.
        const unsigned ia = ToByte(a);
        if (ia) Over(d, ToByte(r), ToByte(g), ToByte(b), ia);
      }
      continue;
    }
    float u = pu.at + pu.dx * xc + pu.dy * yc, v = pv.at + pv.dx * xc + pv.dy * yc;
    float r = 0, g = 0, b = 0, a = 0;
    if (!flat)
      r = pr.at + pr.dx * xc + pr.dy * yc, g = pg.at + pg.dx * xc + pg.dy * yc,
      b = pb.at + pb.dx * xc + pb.dy * yc, a = pa.at + pa.dx * xc + pa.dy * yc;
    const int maxU = tex->width - 1, maxV = tex->height - 1;
    if (flat) {
      // The row's texels first, then whole runs of them tinted at once.
      if (fc.a == 0) continue;
      const int n = x1 - x0;
      const bool copy = plain && tex->opaque;
      thread_local std::vector<std::uint32_t> row;
      if (!copy) row.resize(static_cast<std::size_t>(n));
      // Texels that need no change go straight to the target; others go to the scratch row, which
      // the tint loops then read.
      std::uint8_t* out = copy ? d : reinterpret_cast<std::uint8_t*>(row.data());
      // UVs in 16.16 fixed point: stepped exactly, so when both ends of the
      // run lie on the texture every texel between does, unclamped.
      const auto fixed = [](float f) { return static_cast<std::int64_t>(std::floor(f * 65536.f)); };
      const std::int64_t fu = fixed(u), fv = fixed(v), du = fixed(pu.dx), dv = fixed(pv.dx);
      const std::int64_t lu = fu + du * (n - 1), lv = fv + dv * (n - 1);
      // Sides in the same fixed point, where 1.5 texels is 98304 and >> 16 gives back 1. In 32
      // bits a side of 32768 would already overflow.
      const std::int64_t wu = static_cast<std::int64_t>(tex->width) << 16,
                         wv = static_cast<std::int64_t>(tex->height) << 16;
      const std::size_t pitch = static_cast<std::size_t>(tex->width);
      if (fu >= 0 && lu >= 0 && fv >= 0 && lv >= 0 && fu < wu && lu < wu && fv < wv && lv < wv) {
        std::int64_t uu = fu, vv = fv;
        for (int i = 0; i < n; ++i, uu += du, vv += dv, out += 4)
          std::memcpy(
              out,
              tex->data +
                  (static_cast<std::size_t>(vv >> 16) * pitch + static_cast<std::size_t>(uu >> 16)) * 4,
              4);
      } else {
        // Some end of the run lies off the texture, so each texel is clamped to the border on its
        // own.
        for (int i = 0; i < n; ++i, u += pu.dx, v += pv.dx, out += 4) {
          const int tx = std::clamp(static_cast<int>(u), 0, maxU),
                    ty = std::clamp(static_cast<int>(v), 0, maxV);
          std::memcpy(
              out, tex->data + (static_cast<std::size_t>(ty) * pitch + static_cast<std::size_t>(tx)) * 4, 4);
        }
      }
      if (copy)
        continue;
      else if (tex->opaque && fc.a == 255)
        TintRun(d, row.data(), n, fc);
      else
        TintOverRun(d, row.data(), n, fc);
      continue;
    }
    // The corner colours differ here, so colour and texture coordinates step side by side and
    // pixels are blended singly.
    for (int x = x0; x < x1; ++x, d += 4, u += pu.dx, v += pv.dx) {
      const int tx = std::clamp(static_cast<int>(u), 0, maxU), ty = std::clamp(static_cast<int>(v), 0, maxV);
      const std::uint8_t* t =
          tex->data + (static_cast<std::size_t>(ty) * static_cast<std::size_t>(tex->width) +
                       static_cast<std::size_t>(tx)) *
                          4;
      if (plain && tex->opaque) {
        std::memcpy(d, t, 4);
        continue;
      }
      if (plain) {
        if (t[3] == 255)
          d[0] = t[0], d[1] = t[1], d[2] = t[2], d[3] = 255;
        else if (t[3])
          Over(d, t[0], t[1], t[2], t[3]);
        continue;
      }
      unsigned cr = fc.r, cg = fc.g, cb = fc.b, ca = fc.a;
      if (!flat) {
        // Read before stepping, as the values already stand at this pixel.
        cr = ToByte(r), cg = ToByte(g), cb = ToByte(b), ca = ToByte(a);
        r += pr.dx, g += pg.dx, b += pb.dx, a += pa.dx;
      }
      // The two alphas multiply: 128 and 128 leave 64.
      const unsigned ta = Mul255(t[3], ca);
      if (ta) Over(d, Mul255(t[0], cr), Mul255(t[1], cg), Mul255(t[2], cb), ta);
    }
  }
}

}  // namespace

void DrawTriangles(const Pixels& dst, const Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount, const Texels* texture) {
  // A texture with no pixels has nothing to sample, so the colours are drawn alone.
  if (texture && (texture->width <= 0 || texture->height <= 0)) texture = nullptr;
  // One or two indices left over at the end make no triangle and are ignored. Blending follows
  // index order, so later triangles lie over earlier ones.
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    // An index out of range costs only its own triangle; the rest still draw.
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    DrawTriangle(dst, vertices[a], vertices[b], vertices[c], texture);
  }
}

}  // namespace engine::soft
