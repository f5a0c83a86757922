#include "engine/render/SoftwareBlit.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine::soft {
namespace {

/// x * a / 255, rounded, for bytes.
inline unsigned Mul255(unsigned x, unsigned a) {
  unsigned t = x * a + 128;
  return (t + (t >> 8)) >> 8;
}

/// Source over destination, source not premultiplied.
inline void Over(std::uint8_t* d, unsigned r, unsigned g, unsigned b, unsigned a) {
  const unsigned k = 255 - a;
  d[0] = static_cast<std::uint8_t>(Mul255(r, a) + Mul255(d[0], k));
  d[1] = static_cast<std::uint8_t>(Mul255(g, a) + Mul255(d[1], k));
  d[2] = static_cast<std::uint8_t>(Mul255(b, a) + Mul255(d[2], k));
  d[3] = static_cast<std::uint8_t>(a + Mul255(d[3], k));
}

/// First and one-past-last pixel whose centre lies in [lo, hi), within [0, n).
inline void Span(float lo, float hi, int n, int& first, int& last) {
  first = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
  last = std::min(n, static_cast<int>(std::ceil(hi - 0.5f)));
}

}  // namespace

void BlitRect(const Pixels& dst, float left, float top, float right, float bottom, const Texels& src, float u0,
              float v0, float u1, float v1, Rgba tint) {
  if (!(right > left) || !(bottom > top) || src.width <= 0 || src.height <= 0 || tint.a == 0) return;
  int x0, x1, y0, y1;
  Span(left, right, dst.width, x0, x1);
  Span(top, bottom, dst.height, y0, y1);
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
    const std::uint8_t* s = src.data + static_cast<std::size_t>(row) * static_cast<std::size_t>(src.width) * 4;
    std::uint8_t* d = dst.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.pitch) +
                      static_cast<std::size_t>(x0) * 4;
    const int* col = columns.data();
    if (plain) {
      for (int i = 0, n = x1 - x0; i < n; ++i, d += 4) {
        const std::uint8_t* t = s + col[i] * 4;
        const unsigned a = t[3];
        if (a == 255) {
          d[0] = t[0], d[1] = t[1], d[2] = t[2], d[3] = 255;
        } else if (a != 0) {
          Over(d, t[0], t[1], t[2], a);
        }
      }
    } else {
      for (int i = 0, n = x1 - x0; i < n; ++i, d += 4) {
        const std::uint8_t* t = s + col[i] * 4;
        const unsigned a = Mul255(t[3], tint.a);
        if (a != 0) Over(d, Mul255(t[0], tint.r), Mul255(t[1], tint.g), Mul255(t[2], tint.b), a);
      }
    }
  }
}

void FillRect(const Pixels& dst, float left, float top, float right, float bottom, Rgba color) {
  if (color.a == 0) return;
  int x0, x1, y0, y1;
  Span(left, right, dst.width, x0, x1);
  Span(top, bottom, dst.height, y0, y1);
  if (x0 >= x1 || y0 >= y1) return;
  // Source over destination as one multiply-add per channel.
  const unsigned k = 255 - color.a;
  const unsigned r = Mul255(color.r, color.a), g = Mul255(color.g, color.a), b = Mul255(color.b, color.a);
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* d = dst.data + static_cast<std::size_t>(y) * static_cast<std::size_t>(dst.pitch) +
                      static_cast<std::size_t>(x0) * 4;
    if (k == 0) {
      for (int x = x0; x < x1; ++x, d += 4) d[0] = color.r, d[1] = color.g, d[2] = color.b, d[3] = 255;
      continue;
    }
    for (int x = x0; x < x1; ++x, d += 4) {
      d[0] = static_cast<std::uint8_t>(r + Mul255(d[0], k));
      d[1] = static_cast<std::uint8_t>(g + Mul255(d[1], k));
      d[2] = static_cast<std::uint8_t>(b + Mul255(d[2], k));
      d[3] = static_cast<std::uint8_t>(color.a + Mul255(d[3], k));
    }
  }
}

}  // namespace engine::soft
