#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::soft {

/// RGBA bytes, rows top first. Drawing touches only the rows from
/// `rowBegin` up to `rowEnd` (a band of the target drawn on its own thread);
/// each row comes out as a drawing of the whole target leaves it.
struct Pixels {
  std::uint8_t* data;
  int width, height, pitch;
  int rowBegin = 0, rowEnd = 1 << 30;
};

struct Texels {
  const std::uint8_t* data;
  int width, height;
  bool opaque = false;  // every alpha 255: copied, not blended
  /// The same image at half the size, a quarter, and so on (`smallerCount`
  /// of them): a triangle that shrinks it takes the one nearest its size
  /// without being smaller, so neighbouring pixels read neighbouring texels.
  const Texels* smaller = nullptr;
  int smallerCount = 0;
};

/// `src` at half its width and height (at least one texel), each texel the
/// mean of the two by two it stands for, colours weighted by their alpha.
std::vector<std::uint8_t> HalfSize(const Texels& src, int& width, int& height);

/// Whether every alpha of `pixels` (RGBA) is 255.
bool Opaque(const std::uint8_t* pixels, std::size_t pixelCount);

struct Rgba {
  std::uint8_t r, g, b, a;
};

/// Pixels whose centres lie in [left, right) x [top, bottom), y down.
/// The offscreen renderer's own loops for axis-aligned rectangles, which
/// take most of a frame through the general triangle path.

/// Nearest texel of [u0, u1] x [v0, v1] (0..1) for each pixel, times
/// `tint`, blended over the target.
void BlitRect(const Pixels& dst, float left, float top, float right, float bottom, const Texels& src,
              float u0, float v0, float u1, float v1, Rgba tint);

/// Every pixel of the target set to `color`.
void Clear(const Pixels& dst, Rgba color);

/// `color` blended over the target.
void FillRect(const Pixels& dst, float left, float top, float right, float bottom, Rgba color);

struct Vertex {
  float x, y;  // pixels, y down
  Rgba color;
  float u, v;   // 0..1 across the texture; a triangle reaching past it repeats it
  float q = 1;  // 1 / depth: texture coordinates follow the perspective it gives
};

/// Triangles of `indices` over `vertices`, colours and texture coordinates
/// interpolated across each (coordinates in perspective when the corners'
/// `q` differ), the nearest texel times the colour (or the colour alone
/// without `texture`), blended over the target. A triangle whose UVs all lie
/// in [0, 1] holds the edge texels past them; any other repeats the texture.
void DrawTriangles(const Pixels& dst, const Vertex* vertices, int vertexCount, const int* indices,
                   int indexCount, const Texels* texture);

/// The pixels of each row that drawings still to come set whatever lies
/// under them (opaque textures copied untinted), so a clear before them can
/// leave those pixels as they are: the picture comes out the same.
class RowCover {
 public:
  /// Nothing covered, for the rows of `dst`'s band.
  void Reset(const Pixels& dst);
  /// Adds what DrawTriangles with these arguments would set whatever lies
  /// under it; nothing when it blends.
  void AddTriangles(const Pixels& dst, const Vertex* vertices, int vertexCount, const int* indices,
                    int indexCount, const Texels* texture);
  /// Clear(dst, color) for the pixels not covered.
  void ClearRest(const Pixels& dst, Rgba color);

 private:
  static constexpr int kRuns = 8;  // a row with more runs is cleared whole
  static constexpr float kSmallArea = 4096.f;  // px, of a triangle's bounds: left to the clear
  struct Run {
    int first, last;
  };
  struct Row {
    int count = 0;  // -1: too many runs to follow
    Run runs[kRuns];
  };
  void Add(int y, int x0, int x1);
  int first_ = 0;
  std::vector<Row> rows_;
};

/// Whether blending runs may take eight pixels a step where the CPU has
/// AVX2 (the default); off, they keep to the four-pixel loop every x86-64
/// has. Either way every pixel comes out the same: tests compare the two.
void SetWideRuns(bool allowed);

}  // namespace engine::soft
