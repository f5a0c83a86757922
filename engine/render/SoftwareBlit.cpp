#include "engine/render/SoftwareBlit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// Blending runs take eight pixels a step where the CPU has AVX2, found when
// first needed; the sums are those of the four-pixel loop, lane for lane.
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#define ANTWALL_AVX2_RUNS 1
#include <immintrin.h>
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
  int i = 0;
#if defined(__SSE2__)
  const __m128i w4 = _mm_set1_epi32(static_cast<int>(word));
  for (; i + 4 <= n; i += 4, d += 16) _mm_storeu_si128(reinterpret_cast<__m128i*>(d), w4);
#endif
  for (; i < n; ++i, d += 4) std::memcpy(d, &word, 4);
}

/// Source over destination, source not premultiplied.
inline void Over(std::uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
  OverRun(d, 1, Pack(Mul255(r, a), Mul255(g, a), Mul255(b, a), a), 255 - a);
}

#if defined(__SSE2__)
/// x * a / 255 rounded, as `Mul255`, in each 16-bit lane.
[[gnu::always_inline]] inline __m128i Mul255x8(__m128i x, __m128i a) {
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

#if defined(__SSE2__)
/// Two texels times `k` (the tint, 16 bits a channel) blended over two
/// pixels, each channel widened to 16 bits, as `Over` does each.
[[gnu::always_inline]] inline __m128i TintOver2(__m128i t, __m128i dd, __m128i k, bool plain) {
  const __m128i full = _mm_set1_epi16(255);
  // Alpha is premultiplied by 255, that is kept as it is.
  const __m128i alphaLanes = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
  const __m128i c = plain ? t : Mul255x8(t, k);  // tinted texel, its alpha in lanes 3 and 7
  __m128i a = _mm_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3));
  a = _mm_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
  const __m128i s =
      Mul255x8(c, _mm_or_si128(_mm_andnot_si128(alphaLanes, a), _mm_and_si128(alphaLanes, full)));
  return _mm_add_epi16(s, Mul255x8(dd, _mm_sub_epi16(full, a)));
}

/// Four texels `p` times `k` blended over four pixels `q`; `plain`: the tint is white.
[[gnu::always_inline]] inline __m128i TintOver4(__m128i p, __m128i q, __m128i k, bool plain) {
  const __m128i zero = _mm_setzero_si128();
  return _mm_packus_epi16(TintOver2(_mm_unpacklo_epi8(p, zero), _mm_unpacklo_epi8(q, zero), k, plain),
                          TintOver2(_mm_unpackhi_epi8(p, zero), _mm_unpackhi_epi8(q, zero), k, plain));
}
#endif

std::atomic<bool> g_wideRuns{true};

#if defined(ANTWALL_AVX2_RUNS)
bool HasAvx2() {
  static const bool has = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
  }();
  return has && g_wideRuns.load(std::memory_order_relaxed);
}

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Mul255x16(__m256i x, __m256i a) {
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, a), _mm256_set1_epi16(128));
  return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

/// `TintOver2` on two pixels in each 128-bit lane.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i TintOver2x2(__m256i t, __m256i dd, __m256i k,
                                                                       bool plain) {
  const __m256i full = _mm256_set1_epi16(255);
  const __m256i alphaLanes = _mm256_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1, 0, 0, 0, -1);
  const __m256i c = plain ? t : Mul255x16(t, k);
  __m256i a = _mm256_shufflelo_epi16(c, _MM_SHUFFLE(3, 3, 3, 3));
  a = _mm256_shufflehi_epi16(a, _MM_SHUFFLE(3, 3, 3, 3));
  const __m256i s =
      Mul255x16(c, _mm256_or_si256(_mm256_andnot_si256(alphaLanes, a), _mm256_and_si256(alphaLanes, full)));
  return _mm256_add_epi16(s, Mul255x16(dd, _mm256_sub_epi16(full, a)));
}

/// The eight-pixel steps of `TintOverRun`; returns the pixels done.
[[gnu::target("avx2")]] int TintOverRun8(std::uint8_t* d, const std::uint32_t* texels, int n, Rgba tint,
                                         bool plain) {
  const __m256i k = _mm256_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a, tint.r,
                                      tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i alphas = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  int i = 0;
  for (; i + 8 <= n; i += 8, d += 32) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + i));
    // Clear texels leave the pixels as they are, and opaque ones untinted
    // replace them: the sums come out so, without doing them.
    const __m256i pa = _mm256_and_si256(p, alphas);
    if (_mm256_testz_si256(pa, pa)) continue;
    if (plain && _mm256_testc_si256(pa, alphas)) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), p);
      continue;
    }
    const __m256i q = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(d));
    // Unpacking and packing keep to each lane: pixels 0-3 stay in the low one.
    const __m256i lo = TintOver2x2(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(q, zero), k, plain);
    const __m256i hi = TintOver2x2(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(q, zero), k, plain);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(d), _mm256_packus_epi16(lo, hi));
  }
  return i;
}
#endif

/// `n` texels times `tint` blended over `d`, as `Over` per pixel (a zero
/// alpha leaves a pixel as it is, a full one replaces it: the same sums).
inline void TintOverRun(std::uint8_t* d, const std::uint32_t* texels, int n, Rgba tint) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i k = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
  const bool plain = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
#if defined(ANTWALL_AVX2_RUNS)
  if (n >= 8 && HasAvx2()) {
    i = TintOverRun8(d, texels, n, tint, plain);
    d += 4 * i;
  }
#endif
  const __m128i alphas = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4, d += 16) {
    const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i));
    const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_and_si128(p, alphas), alphas)) & 0x8888;
    const int clear = _mm_movemask_epi8(_mm_cmpeq_epi8(p, _mm_andnot_si128(alphas, p))) & 0x8888;
    if (clear == 0x8888) continue;  // as in the eight-pixel steps
    if (plain && opaque == 0x8888) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d), p);
      continue;
    }
    const __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d), TintOver4(p, q, k, plain));
  }
  if (i < n) {  // the last one to three, padded with clear texels that change nothing
    // Built in registers: words stored and read back as one vector would wait on the stores.
    const int rest = n - i;
    const auto word = [](const std::uint8_t* p) {
      std::int32_t w;
      std::memcpy(&w, p, 4);
      return w;
    };
    const auto* t = reinterpret_cast<const std::uint8_t*>(texels + i);
    const __m128i p = _mm_setr_epi32(word(t), rest > 1 ? word(t + 4) : 0, rest > 2 ? word(t + 8) : 0, 0);
    const __m128i q = _mm_setr_epi32(word(d), rest > 1 ? word(d + 4) : 0, rest > 2 ? word(d + 8) : 0, 0);
    const __m128i out = TintOver4(p, q, k, plain);
    const std::int32_t o[3] = {_mm_cvtsi128_si32(out), _mm_cvtsi128_si32(_mm_srli_si128(out, 4)),
                               _mm_cvtsi128_si32(_mm_srli_si128(out, 8))};
    std::memcpy(d, &o[0], 4);
    if (rest > 1) std::memcpy(d + 4, &o[1], 4);
    if (rest > 2) std::memcpy(d + 8, &o[2], 4);
  }
#else
  for (; i < n; ++i, d += 4) {
    std::uint8_t t[4];
    std::memcpy(t, texels + i, 4);
    const unsigned a = Mul255(t[3], tint.a);
    if (a) Over(d, Mul255(t[0], tint.r), Mul255(t[1], tint.g), Mul255(t[2], tint.b), a);
  }
#endif
}

/// ceil(x) held to [lo, hi] (lo for what is not a number), without a call:
/// the rounding the compiler emits for std::ceil costs more than the rest
/// of a row.
inline int CeilIn(float x, int lo, int hi) {
  if (!(x > static_cast<float>(lo))) return lo;
  if (x >= static_cast<float>(hi)) return hi;
  const int i = static_cast<int>(x);
  return i + (x > static_cast<float>(i));
}

/// floor(f) for f well within the range of 64-bit integers.
inline std::int64_t FloorWide(float f) {
  const auto i = static_cast<std::int64_t>(f);
  return i - (f < static_cast<float>(i));
}

/// First and one-past-last pixel whose centre lies in [lo, hi), within [0, n).
inline void Span(float lo, float hi, int n, int& first, int& last) {
  first = CeilIn(lo - 0.5f, 0, n);
  last = CeilIn(hi - 0.5f, 0, n);
}

/// The rows of [lo, hi), as Span finds them, that lie in the target's band.
inline void RowSpan(float lo, float hi, const Pixels& dst, int& first, int& last) {
  Span(lo, hi, dst.height, first, last);
  first = std::max(first, dst.rowBegin);
  last = std::min(last, dst.rowEnd);
}

}  // namespace

void SetWideRuns(bool allowed) { g_wideRuns.store(allowed, std::memory_order_relaxed); }

std::vector<std::uint8_t> HalfSize(const Texels& src, int& width, int& height) {
  width = std::max(1, src.width / 2), height = std::max(1, src.height / 2);
  std::vector<std::uint8_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      unsigned sum[4] = {0, 0, 0, 0};  // colours times alpha, and alpha
      for (int k = 0; k < 4; ++k) {
        const int sx = std::min(src.width - 1, 2 * x + (k & 1)),
                  sy = std::min(src.height - 1, 2 * y + (k >> 1));
        const std::uint8_t* t =
            src.data + (static_cast<std::size_t>(sy) * static_cast<std::size_t>(src.width) +
                        static_cast<std::size_t>(sx)) *
                           4;
        for (int c = 0; c < 3; ++c) sum[c] += static_cast<unsigned>(t[c]) * t[3];
        sum[3] += t[3];
      }
      std::uint8_t* o =
          &out[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
               4];
      for (int c = 0; c < 3; ++c)
        o[c] = static_cast<std::uint8_t>(sum[3] ? (sum[c] + sum[3] / 2) / sum[3] : 0);
      o[3] = static_cast<std::uint8_t>((sum[3] + 2) / 4);
    }
  return out;
}

// Stops at the first alpha below 255; with no pixels at all the answer is true.
bool Opaque(const std::uint8_t* pixels, std::size_t pixelCount) {
  for (std::size_t i = 0; i < pixelCount; ++i)
    if (pixels[i * 4 + 3] != 255) return false;
  return true;
}

void BlitRect(const Pixels& dst, float left, float top, float right, float bottom, const Texels& src,
              float u0, float v0, float u1, float v1, Rgba tint) {
  if (!(right > left) || !(bottom > top) || src.width <= 0 || src.height <= 0 || tint.a == 0) return;
  int x0, x1, y0, y1;
  Span(left, right, dst.width, x0, x1);
  RowSpan(top, bottom, dst, y0, y1);
  if (x0 >= x1 || y0 >= y1) return;
  // The texel column of each pixel column, found once.
  thread_local std::vector<int> columns;
  columns.resize(static_cast<std::size_t>(x1 - x0));
  const float du = (u1 - u0) / (right - left) * static_cast<float>(src.width);
  const float dv = (v1 - v0) / (bottom - top) * static_cast<float>(src.height);
  for (int x = x0; x < x1; ++x) {
    float u = u0 * static_cast<float>(src.width) + (static_cast<float>(x) + 0.5f - left) * du;
    columns[static_cast<std::size_t>(x - x0)] = std::clamp(static_cast<int>(std::floor(u)), 0, src.width - 1);
  }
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
      if (col[n - 1] - col[0] == n - 1) {
        std::memcpy(d, s + col[0] * 4, static_cast<std::size_t>(n) * 4);
      } else {
        for (int i = 0; i < n; ++i, d += 4) std::memcpy(d, s + col[i] * 4, 4);
      }
    } else {
      // The row's texels (the image's own where a texel stands for a
      // pixel), then tinted and blended four at a time.
      const int n = x1 - x0;
      const std::uint32_t* line;
      if (col[n - 1] - col[0] == n - 1) {
        line = reinterpret_cast<const std::uint32_t*>(s) + col[0];
      } else {
        thread_local std::vector<std::uint32_t> texels;
        texels.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) std::memcpy(&texels[static_cast<std::size_t>(i)], s + col[i] * 4, 4);
        line = texels.data();
      }
      if (src.opaque && tint.a == 255)
        TintRun(d, line, n, tint);
      else
        TintOverRun(d, line, n, tint);
    }
  }
}

void Clear(const Pixels& dst, Rgba color) {
  const std::uint32_t word = Pack(color.r, color.g, color.b, color.a);
  for (int y = std::max(0, dst.rowBegin); y < std::min(dst.height, dst.rowEnd); ++y) {
    std::uint8_t* d = dst.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.pitch);
    int i = 0;
#if defined(__SSE2__)
    const __m128i w4 = _mm_set1_epi32(static_cast<int>(word));
    for (; i + 4 <= dst.width; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i * 4), w4);
#endif
    SetRun(d + i * 4, dst.width - i, word);
  }
}

void FillRect(const Pixels& dst, float left, float top, float right, float bottom, Rgba color) {
  if (color.a == 0) return;
  int x0, x1, y0, y1;
  Span(left, right, dst.width, x0, x1);
  RowSpan(top, bottom, dst, y0, y1);
  if (x0 >= x1 || y0 >= y1) return;
  const unsigned k = 255 - color.a;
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

/// `x` moved by whole `w`s into [0, w), for a repeated texture.
inline float Wrap(float x, float w, float inverseW) {
  const float k = x * inverseW;
  const float r = k == k ? x - static_cast<float>(FloorWide(std::clamp(k, -1e9f, 1e9f))) * w : 0.f;
  return r < 0.f ? r + w : r;  // a rounding step below 0
}

/// A texel coordinate in 16.16 fixed point (0 for what is not a number).
inline std::int64_t Fixed(float f) { return f == f ? FloorWide(std::clamp(f, -1e9f, 1e9f) * 65536.f) : 0; }

/// `n` texels from (u, v) in steps of (du, dv), 16.16 texel units, all on
/// the texture.
inline void GatherInside(std::uint8_t* out, const Texels& tex, std::int64_t u, std::int64_t v,
                         std::int64_t du, std::int64_t dv, int n) {
  const std::size_t pitch = static_cast<std::size_t>(tex.width);
  if ((v >> 16) == ((v + dv * (n - 1)) >> 16)) {  // one texel row, as along a row of a ground seen level
    const std::uint8_t* line = tex.data + static_cast<std::size_t>(v >> 16) * pitch * 4;
    int i = 0;
    for (; i + 4 <= n; i += 4, u += 4 * du, out += 16) {
      std::memcpy(out, line + static_cast<std::size_t>(u >> 16) * 4, 4);
      std::memcpy(out + 4, line + static_cast<std::size_t>((u + du) >> 16) * 4, 4);
      std::memcpy(out + 8, line + static_cast<std::size_t>((u + 2 * du) >> 16) * 4, 4);
      std::memcpy(out + 12, line + static_cast<std::size_t>((u + 3 * du) >> 16) * 4, 4);
    }
    for (; i < n; ++i, u += du, out += 4) std::memcpy(out, line + static_cast<std::size_t>(u >> 16) * 4, 4);
    return;
  }
  for (int i = 0; i < n; ++i, u += du, v += dv, out += 4)
    std::memcpy(
        out, tex.data + (static_cast<std::size_t>(v >> 16) * pitch + static_cast<std::size_t>(u >> 16)) * 4,
        4);
}

/// `n` texels from (u, v) in steps of (du, dv), texel units in 16.16, into
/// `out`: past the edges repeated, or the edge texel held.
inline void Gather(std::uint8_t* out, const Texels& tex, std::int64_t u, std::int64_t v, std::int64_t du,
                   std::int64_t dv, int n, bool repeat) {
  const std::int64_t wu = static_cast<std::int64_t>(tex.width) << 16,
                     wv = static_cast<std::int64_t>(tex.height) << 16;
  const std::size_t pitch = static_cast<std::size_t>(tex.width);
  const auto fetch = [&](std::uint8_t* to, std::int64_t uu, std::int64_t vv) {
    std::memcpy(
        to, tex.data + (static_cast<std::size_t>(vv >> 16) * pitch + static_cast<std::size_t>(uu >> 16)) * 4,
        4);
  };
  if (repeat) {  // the caller wraps the start; a rounding step may leave it on the edge
    if (u < 0 || u >= wu) u %= wu, u += u < 0 ? wu : 0;
    if (v < 0 || v >= wv) v %= wv, v += v < 0 ? wv : 0;
  }
  {
    const std::int64_t lu = u + du * (n - 1), lv = v + dv * (n - 1);
    if (u >= 0 && lu >= 0 && v >= 0 && lv >= 0 && u < wu && lu < wu && v < wv && lv < wv) {
      GatherInside(out, tex, u, v, du, dv, n);
      return;
    }
  }
  if (!repeat) {
    const int maxU = tex.width - 1, maxV = tex.height - 1;
    for (int i = 0; i < n; ++i, u += du, v += dv, out += 4) {
      const int tx = static_cast<int>(std::clamp<std::int64_t>(u >> 16, 0, maxU));
      const int ty = static_cast<int>(std::clamp<std::int64_t>(v >> 16, 0, maxV));
      std::memcpy(out, tex.data + (static_cast<std::size_t>(ty) * pitch + static_cast<std::size_t>(tx)) * 4,
                  4);
    }
    return;
  }
  if (du <= -wu || du >= wu || dv <= -wv || dv >= wv) {
    for (int i = 0; i < n; ++i, out += 4, u += du, v += dv) {  // more than a texture a pixel
      std::int64_t uu = u % wu, vv = v % wv;
      fetch(out, uu < 0 ? uu + wu : uu, vv < 0 ? vv + wv : vv);
    }
    return;
  }
  // Repeated: pieces that stay on the texture, each wrapped once at its end.
  const auto steps = [](std::int64_t room, std::int64_t step) {  // whole steps within room, plus one
    return static_cast<int>(static_cast<double>(room) / static_cast<double>(step)) + 1;
  };
  while (n > 0) {
    int m = n;
    if (du > 0) m = std::min(m, steps(wu - 1 - u, du));
    if (du < 0) m = std::min(m, steps(u, -du));
    if (dv > 0) m = std::min(m, steps(wv - 1 - v, dv));
    if (dv < 0) m = std::min(m, steps(v, -dv));
    GatherInside(out, tex, u, v, du, dv, m);
    out += static_cast<std::ptrdiff_t>(m) * 4, n -= m;
    u += du * m, v += dv * m;
    if (u >= wu)
      u -= wu;
    else if (u < 0)
      u += wu;
    if (v >= wv)
      v -= wv;
    else if (v < 0)
      v += wv;
  }
}

// Clamped first, since rounding in a plane can carry a value slightly below 0 or above 255 near an
// edge.
inline unsigned ToByte(float v) { return static_cast<unsigned>(std::clamp(v, 0.f, 255.f) + 0.5f); }

/// The texel index of texel coordinate x on an axis of n texels, repeated or held at the edges.
inline int TexelIndex(float x, int n, float inverseN, bool repeat) {
  if (!(x == x)) return 0;
  if (!repeat) return static_cast<int>(std::clamp(x, 0.f, static_cast<float>(n - 1)));
  const float k = std::clamp(x * inverseN, -1e9f, 1e9f);
  const float r = x - static_cast<float>(FloorWide(k)) * static_cast<float>(n);
  int i = static_cast<int>(std::clamp(r, -1.f, static_cast<float>(n)));  // far off, a rounding step wide
  if (i >= n) i -= n;
  if (i < 0) i += n;
  return std::clamp(i, 0, n - 1);
}

/// `n` pixels of a run (up to four), each texel found alone, then blended
/// with the sums of the runs' loops.
void NarrowRun(std::uint8_t* d, int n, float xc, float yc, const Texels& tex, float iw, float ih,
               const Plane& pu, const Plane& pv, const Plane& pq, bool perspective, bool repeat, bool copy,
               bool flat, Rgba fc, const Plane& pr, const Plane& pg, const Plane& pb, const Plane& pa) {
  std::uint32_t texels[4];
  float u = pu.at + pu.dx * xc + pu.dy * yc, v = pv.at + pv.dx * xc + pv.dy * yc,
        q = pq.at + pq.dx * xc + pq.dy * yc;
  for (int i = 0; i < n; ++i, u += pu.dx, v += pv.dx, q += pq.dx) {
    float tu = u, tv = v;
    if (perspective) {
      const float iq = 1.f / std::max(q, 1e-12f);
      tu *= iq, tv *= iq;
    }
    const int tx = TexelIndex(tu, tex.width, iw, repeat), ty = TexelIndex(tv, tex.height, ih, repeat);
    std::memcpy(&texels[i],
                tex.data + (static_cast<std::size_t>(ty) * static_cast<std::size_t>(tex.width) +
                            static_cast<std::size_t>(tx)) *
                               4,
                4);
  }
  if (copy) {  // a word at a time: a copy of a few bytes through the library costs more than the row
    for (int i = 0; i < n; ++i) std::memcpy(d + 4 * i, &texels[i], 4);
    return;
  }
  if (flat) {
    if (tex.opaque && fc.a == 255)
      TintRun(d, texels, n, fc);
    else
      TintOverRun(d, texels, n, fc);
    return;
  }
  for (int i = 0; i < n; ++i, xc += 1.f, d += 4) {
    std::uint8_t t[4];
    std::memcpy(t, &texels[i], 4);
    const unsigned ta = Mul255(t[3], ToByte(pa.at + pa.dx * xc + pa.dy * yc));
    if (ta)
      Over(d, Mul255(t[0], ToByte(pr.at + pr.dx * xc + pr.dy * yc)),
           Mul255(t[1], ToByte(pg.at + pg.dx * xc + pg.dy * yc)),
           Mul255(t[2], ToByte(pb.at + pb.dx * xc + pb.dy * yc)), ta);
  }
}

/// The pixels a triangle covers, row by row: each row's run of pixels whose
/// centres lie between where its centre line crosses the edges. Each edge
/// is followed from its upper end with its x step a row, holding its upper
/// end and not its lower, so an edge two triangles share draws once.
struct TriangleRows {
  struct Edge {
    float topX, topY, slope;
    float At(float yc) const { return topX + (yc - topY) * slope; }
  };
  float area = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;
  int y0 = 0, y1 = 0, split = 0;
  Edge longEdge{}, upper{}, lower{};

  /// Whether any row of the band is drawn; the rows are y0 up to y1.
  bool Set(const Pixels& dst, const Vertex& p0, const Vertex& p1, const Vertex& p2) {
    area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::fabs(area) > 1e-6f)) return false;
    minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    RowSpan(minY, maxY, dst, y0, y1);
    if (y0 >= y1) return false;
    minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    if (maxX < 0.f || minX > static_cast<float>(dst.width)) return false;
    // With the corners by height, every row crosses the long edge and one of the two short ones.
    const Vertex* byY[3] = {&p0, &p1, &p2};
    if (byY[1]->y < byY[0]->y) std::swap(byY[0], byY[1]);
    if (byY[2]->y < byY[1]->y) std::swap(byY[1], byY[2]);
    if (byY[1]->y < byY[0]->y) std::swap(byY[0], byY[1]);
    const auto edgeOf = [](const Vertex& a, const Vertex& b) {
      return Edge{a.x, a.y, b.y > a.y ? (b.x - a.x) / (b.y - a.y) : 0.f};
    };
    longEdge = edgeOf(*byY[0], *byY[2]), upper = edgeOf(*byY[0], *byY[1]), lower = edgeOf(*byY[1], *byY[2]);
    split = CeilIn(byY[1]->y - 0.5f, y0, y1);
    return true;
  }

  /// Row y's run [x0, x1) within the target's width, if it has pixels.
  bool Run(int y, int width, int& x0, int& x1) const {
    const float yc = static_cast<float>(y) + 0.5f;
    const float xa = longEdge.At(yc), xb = (y < split ? upper : lower).At(yc);
    const float left = std::min(xa, xb), right = std::max(xa, xb);
    if (!(right > left)) return false;
    Span(left, right, width, x0, x1);
    return x0 < x1;
  }
};

/// Whether DrawTriangles sets every pixel it draws of these triangles
/// whatever lies under it: an opaque texture under opaque colours, which
/// blends in nothing of what was there.
bool Covers(const Vertex* vertices, int vertexCount, const Texels* texture) {
  if (!texture || texture->width <= 0 || texture->height <= 0 || !texture->opaque) return false;
  for (int i = 0; i < vertexCount; ++i)
    if (vertices[i].color.a != 255) return false;
  return true;
}

/// The pixels a convex quad covers, row by row, as its two triangles
/// (p0, p1, p2) and (p0, p2, p3) cover them together: each row's run lies
/// between the outer edges, each followed from its upper end as a
/// triangle follows it, so an edge a neighbour shares still draws once.
struct QuadRows {
  using Edge = TriangleRows::Edge;
  float area = 0, minX = 0, maxX = 0, minY = 0, maxY = 0;  // area: of (p0, p1, p2)
  int y0 = 0, y1 = 0;
  Edge edges[4]{};
  int from[4]{}, to[4]{};  // the rows each edge bounds

  bool Set(const Pixels& dst, const Vertex& p0, const Vertex& p1, const Vertex& p2, const Vertex& p3) {
    area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
    if (!(std::fabs(area) > 1e-6f)) return false;
    minY = std::min({p0.y, p1.y, p2.y, p3.y}), maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    RowSpan(minY, maxY, dst, y0, y1);
    if (y0 >= y1) return false;
    minX = std::min({p0.x, p1.x, p2.x, p3.x}), maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    if (maxX < 0.f || minX > static_cast<float>(dst.width)) return false;
    const Vertex* v[4] = {&p0, &p1, &p2, &p3};
    for (int k = 0; k < 4; ++k) {
      const Vertex *a = v[k], *b = v[(k + 1) % 4];
      if (b->y < a->y) std::swap(a, b);
      edges[k] = {a->x, a->y, b->y > a->y ? (b->x - a->x) / (b->y - a->y) : 0.f};
      from[k] = CeilIn(a->y - 0.5f, y0, y1), to[k] = CeilIn(b->y - 0.5f, y0, y1);
    }
    return true;
  }

  bool Run(int y, int width, int& x0, int& x1) const {
    const float yc = static_cast<float>(y) + 0.5f;
    float left = 0, right = 0;
    bool any = false;
    for (int k = 0; k < 4; ++k) {
      if (y < from[k] || y >= to[k]) continue;
      const float x = edges[k].At(yc);
      left = any ? std::min(left, x) : x, right = any ? std::max(right, x) : x;
      any = true;
    }
    if (!(right > left)) return false;
    Span(left, right, width, x0, x1);
    return x0 < x1;
  }
};

/// Whether the triangles (p0, p1, p2) and (p0, p2, p3) may be drawn as one
/// quad: convex, of one colour, and mapped by the same planes, so the
/// second's texels are the ones the first's planes give (as a sprite's or a
/// particle's two halves are, up to rounding).
bool OneQuad(const Vertex& p0, const Vertex& p1, const Vertex& p2, const Vertex& p3) {
  const auto same = [](Rgba a, Rgba b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; };
  if (!same(p0.color, p1.color) || !same(p0.color, p2.color) || !same(p0.color, p3.color)) return false;
  const Vertex* v[4] = {&p0, &p1, &p2, &p3};
  float turn = 0;
  for (int k = 0; k < 4; ++k) {
    const Vertex &a = *v[k], &b = *v[(k + 1) % 4], &c = *v[(k + 2) % 4];
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    if (!(std::fabs(cross) > 1e-3f) || (k > 0 && (cross > 0) != (turn > 0))) return false;
    turn = cross;
  }
  const float area = (p1.x - p0.x) * (p2.y - p0.y) - (p2.x - p0.x) * (p1.y - p0.y);
  const float inv = 1.f / area;
  const auto predicts = [&](float a0, float a1, float a2, float a3, float tolerance) {
    const Plane pl = PlaneOf(p0, p1, p2, a0, a1, a2, inv);
    return std::fabs(pl.at + pl.dx * p3.x + pl.dy * p3.y - a3) <= tolerance;
  };
  const float qHi = std::max({p0.q, p1.q, p2.q, p3.q});
  return predicts(p0.q, p1.q, p2.q, p3.q, 1e-4f * qHi) &&
         predicts(p0.u * p0.q, p1.u * p1.q, p2.u * p2.q, p3.u * p3.q, 1e-4f * qHi) &&
         predicts(p0.v * p0.q, p1.v * p1.q, p2.v * p2.q, p3.v * p3.q, 1e-4f * qHi);
}

/// Draws the pixels `rows` gives, coloured and textured by the planes of
/// (p0, p1, p2); `p3`, the fourth corner of a quad, counts for its depths
/// and texture coordinates.
template <class Rows>
void DrawRows(const Pixels& dst, const Rows& rows, const Vertex& p0, const Vertex& p1, const Vertex& p2,
              const Vertex& p3, const Texels* tex) {
  const int y0 = rows.y0, y1 = rows.y1;
  const float minX = rows.minX, maxX = rows.maxX, minY = rows.minY, maxY = rows.maxY;

  const float inv = 1.f / rows.area;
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
  // Texel coordinates across the triangle; in perspective u, v and 1 over
  // the depth run straight across the screen and are divided at each pixel.
  bool perspective = false, repeat = false;
  Plane pq{};
  float tw = tex ? static_cast<float>(tex->width) : 1.f, th = tex ? static_cast<float>(tex->height) : 1.f;
  float itw = 1.f / tw, ith = 1.f / th;
  if (tex) {
    const float qLo = std::min({p0.q, p1.q, p2.q, p3.q}), qHi = std::max({p0.q, p1.q, p2.q, p3.q});
    // Mapped straight where that strays less than a tenth of a pixel: an
    // edge of L pixels whose ends' depths differ by the ratio r strays
    // about L (r - 1) / 4 in its middle.
    const float extent = (maxX - minX) + (maxY - minY);
    perspective = qLo > 0.f && extent * (qHi / qLo - 1.f) > 0.4f;
    for (const Vertex* p : {&p0, &p1, &p2, &p3})
      repeat = repeat || p->u < 0.f || p->u > 1.f || p->v < 0.f || p->v > 1.f;
    if (perspective) {
      pq = PlaneOf(p0, p1, p2, p0.q, p1.q, p2.q, inv);
      pu = PlaneOf(p0, p1, p2, p0.u * tw * p0.q, p1.u * tw * p1.q, p2.u * tw * p2.q, inv);
      pv = PlaneOf(p0, p1, p2, p0.v * th * p0.q, p1.v * th * p1.q, p2.v * th * p2.q, inv);
    } else {
      pu = PlaneOf(p0, p1, p2, p0.u * tw, p1.u * tw, p2.u * tw, inv);
      pv = PlaneOf(p0, p1, p2, p0.v * th, p1.v * th, p2.v * th, inv);
      // Texels a pixel along the steeper screen axis: two or more halve the image.
      // (Summed squares, not hypot: no library call a triangle, and the steps are far from overflowing.)
      float rho = std::sqrt(std::max(pu.dx * pu.dx + pv.dx * pv.dx, pu.dy * pu.dy + pv.dy * pv.dy));
      int level = 0;
      while (rho >= 2.f && level < tex->smallerCount) rho *= 0.5f, ++level;
      if (level > 0) {
        tex = &tex->smaller[level - 1];
        tw = static_cast<float>(tex->width), th = static_cast<float>(tex->height);
        itw = 1.f / tw, ith = 1.f / th;
        pu = PlaneOf(p0, p1, p2, p0.u * tw, p1.u * tw, p2.u * tw, inv);
        pv = PlaneOf(p0, p1, p2, p0.v * th, p1.v * th, p2.v * th, inv);
      }
    }
  }
  const Rgba fc = p0.color;
  const unsigned fr = Mul255(fc.r, fc.a), fg = Mul255(fc.g, fc.a), fb = Mul255(fc.b, fc.a), fk = 255 - fc.a;
  const std::uint32_t flatWord = fk == 0 ? Pack(fc.r, fc.g, fc.b, 255) : Pack(fr, fg, fb, fc.a);
  const bool plain = flat && fc.r == 255 && fc.g == 255 && fc.b == 255 && fc.a == 255;

  // The row's texels, for runs tinted after they are gathered.
  thread_local std::vector<std::uint32_t> rowTexels;
  if (tex && rowTexels.size() < static_cast<std::size_t>(dst.width))
    rowTexels.resize(static_cast<std::size_t>(dst.width));
  std::uint32_t* const row = rowTexels.data();

  for (int y = y0; y < y1; ++y) {
    const float yc = static_cast<float>(y) + 0.5f;
    int x0, x1;
    if (!rows.Run(y, dst.width, x0, x1)) continue;
    std::uint8_t* d = dst.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.pitch) +
                      static_cast<std::size_t>(x0) * 4;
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
        const unsigned ia = ToByte(a);
        if (ia) Over(d, ToByte(r), ToByte(g), ToByte(b), ia);
      }
      continue;
    }
    if (flat && fc.a == 0) continue;
    const int n = x1 - x0;
    const bool copy = plain && tex->opaque;
    if (n <= 4) {  // a few pixels (the tips of triangles, thin ribbons): each on its own
      NarrowRun(d, n, xc, yc, *tex, itw, ith, pu, pv, pq, perspective, repeat, copy, flat, fc, pr, pg, pb,
                pa);
      continue;
    }
    std::uint8_t* out = copy ? d : reinterpret_cast<std::uint8_t*>(row);
    if (!perspective) {
      float u0 = pu.at + pu.dx * xc + pu.dy * yc, v0 = pv.at + pv.dx * xc + pv.dy * yc;
      if (repeat) u0 = Wrap(u0, tw, itw), v0 = Wrap(v0, th, ith);
      Gather(out, *tex, Fixed(u0), Fixed(v0), Fixed(pu.dx), Fixed(pv.dx), n, repeat);
    } else {
      // Exact at the ends of pieces, straight between: a division a piece.
      // A piece of m pixels whose depth changes by the ratio 1 + e strays
      // about m e / 4 pixels in its middle; pieces stray less than 0.1.
      float sq = pq.at + pq.dx * xc + pq.dy * yc, su = pu.at + pu.dx * xc + pu.dy * yc,
            sv = pv.at + pv.dx * xc + pv.dy * yc;
      sq = std::max(sq, 1e-12f);
      float change = std::fabs(pq.dx) / sq;  // e a pixel
      if (!(change >= 0.f)) change = 0.f;
      const int piece = change * static_cast<float>(n * n) < 0.4f
                            ? n
                            : std::max(8, static_cast<int>(std::sqrt(0.4f / std::max(change, 1e-12f))));
      float u0 = su / sq, v0 = sv / sq;
      for (int i = 0; i < n; i += piece) {
        const int m = std::min(piece, n - i);
        const float fm = static_cast<float>(m);
        sq += pq.dx * fm, su += pu.dx * fm, sv += pv.dx * fm;
        const float iq = 1.f / std::max(sq, 1e-12f);
        const float u1 = su * iq, v1 = sv * iq;
        const float step = 1.f / fm;
        Gather(out + static_cast<std::ptrdiff_t>(i) * 4, *tex, Fixed(repeat ? Wrap(u0, tw, itw) : u0),
               Fixed(repeat ? Wrap(v0, th, ith) : v0), Fixed((u1 - u0) * step), Fixed((v1 - v0) * step), m,
               repeat);
        u0 = u1, v0 = v1;
      }
    }
    if (copy) continue;
    if (flat) {
      if (tex->opaque && fc.a == 255)
        TintRun(d, row, n, fc);
      else
        TintOverRun(d, row, n, fc);
      continue;
    }
    float r = pr.at + pr.dx * xc + pr.dy * yc, g = pg.at + pg.dx * xc + pg.dy * yc,
          b = pb.at + pb.dx * xc + pb.dy * yc, a = pa.at + pa.dx * xc + pa.dy * yc;
    for (int i = 0; i < n; ++i, d += 4, r += pr.dx, g += pg.dx, b += pb.dx, a += pa.dx) {
      std::uint8_t t[4];
      std::memcpy(t, row + i, 4);
      const unsigned ta = Mul255(t[3], ToByte(a));
      if (ta) Over(d, Mul255(t[0], ToByte(r)), Mul255(t[1], ToByte(g)), Mul255(t[2], ToByte(b)), ta);
    }
  }
}

}  // namespace

void DrawTriangles(const Pixels& dst, const Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount, const Texels* texture) {
  if (texture && (texture->width <= 0 || texture->height <= 0)) texture = nullptr;
  const auto valid = [&](int k) { return k >= 0 && k < vertexCount; };
  const auto equal = [](const Vertex& a, const Vertex& b) { return std::memcmp(&a, &b, sizeof(Vertex)) == 0; };
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (!valid(a) || !valid(b) || !valid(c)) continue;
    const Vertex &p0 = vertices[a], &p1 = vertices[b], &p2 = vertices[c];
    // A quad's two halves, (p0, p1, p2) then (p0, p2, p3): its rows once, not twice.
    if (i + 5 < indexCount) {
      const int d = indices[i + 3], e = indices[i + 4], f = indices[i + 5];
      if (valid(d) && valid(e) && valid(f) && equal(vertices[d], p0) && equal(vertices[e], p2)) {
        const Vertex& p3 = vertices[f];
        int first, last;  // both halves lie in the quad's rows: none in this band, nothing to draw
        RowSpan(std::min({p0.y, p1.y, p2.y, p3.y}), std::max({p0.y, p1.y, p2.y, p3.y}), dst, first, last);
        if (first >= last) {
          i += 3;
          continue;
        }
        if (OneQuad(p0, p1, p2, p3)) {
          QuadRows rows;
          if (rows.Set(dst, p0, p1, p2, p3)) DrawRows(dst, rows, p0, p1, p2, p3, texture);
          i += 3;
          continue;
        }
      }
    }
    TriangleRows rows;
    if (rows.Set(dst, p0, p1, p2)) DrawRows(dst, rows, p0, p1, p2, p2, texture);
  }
}

void RowCover::Reset(const Pixels& dst) {
  first_ = std::max(0, dst.rowBegin);
  const int last = std::min(dst.height, dst.rowEnd);
  rows_.resize(static_cast<std::size_t>(std::max(0, last - first_)));
  for (Row& r : rows_) r.count = 0;
}

void RowCover::Add(int y, int x0, int x1) {
  Row& r = rows_[static_cast<std::size_t>(y - first_)];
  if (r.count < 0) return;
  for (int i = 0; i < r.count; ++i) {  // the two triangles of a quad meet without a gap
    if (r.runs[i].last == x0) return void(r.runs[i].last = x1);
    if (r.runs[i].first == x1) return void(r.runs[i].first = x0);
  }
  if (r.count == kRuns) return void(r.count = -1);
  r.runs[r.count] = {x0, x1};
  ++r.count;
}

void RowCover::AddTriangles(const Pixels& dst, const Vertex* vertices, int vertexCount, const int* indices,
                            int indexCount, const Texels* texture) {
  if (!Covers(vertices, vertexCount, texture)) return;
  for (int i = 0; i + 2 < indexCount; i += 3) {
    const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
    if (a < 0 || b < 0 || c < 0 || a >= vertexCount || b >= vertexCount || c >= vertexCount) continue;
    const Vertex &p0 = vertices[a], &p1 = vertices[b], &p2 = vertices[c];
    // A small triangle saves little of the clear and costs its rows' runs.
    const float w = std::max({p0.x, p1.x, p2.x}) - std::min({p0.x, p1.x, p2.x}),
                h = std::max({p0.y, p1.y, p2.y}) - std::min({p0.y, p1.y, p2.y});
    if (!(w * h >= kSmallArea)) continue;
    TriangleRows rows;
    if (!rows.Set(dst, p0, p1, p2)) continue;
    for (int y = std::max(rows.y0, first_); y < rows.y1 && y - first_ < static_cast<int>(rows_.size()); ++y) {
      int x0, x1;
      if (rows.Run(y, dst.width, x0, x1)) Add(y, x0, x1);
    }
  }
}

void RowCover::ClearRest(const Pixels& dst, Rgba color) {
  const std::uint32_t word = Pack(color.r, color.g, color.b, color.a);
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    Row& r = rows_[k];
    std::uint8_t* d =
        dst.data + static_cast<std::size_t>(first_ + static_cast<int>(k)) * static_cast<std::size_t>(dst.pitch);
    if (r.count <= 0) {
      SetRun(d, dst.width, word);
      continue;
    }
    std::sort(r.runs, r.runs + r.count, [](const Run& a, const Run& b) { return a.first < b.first; });
    int x = 0;
    for (int i = 0; i < r.count; ++i) {
      if (r.runs[i].first > x) SetRun(d + static_cast<std::size_t>(x) * 4, r.runs[i].first - x, word);
      x = std::max(x, r.runs[i].last);
    }
    if (x < dst.width) SetRun(d + static_cast<std::size_t>(x) * 4, dst.width - x, word);
  }
}

}  // namespace engine::soft
