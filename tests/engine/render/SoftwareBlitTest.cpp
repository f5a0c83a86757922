#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/render/SoftwareBlit.h"

namespace {

using namespace engine::soft;

struct Target {
  int w, h;
  std::vector<std::uint8_t> bytes;
  Target(int width, int height, Rgba fill)
      : w(width), h(height), bytes(static_cast<std::size_t>(width) * height * 4) {
    for (std::size_t i = 0; i < bytes.size(); i += 4)
      bytes[i] = fill.r, bytes[i + 1] = fill.g, bytes[i + 2] = fill.b, bytes[i + 3] = fill.a;
  }
  Pixels pixels() { return {bytes.data(), w, h, w * 4}; }
  std::array<int, 4> at(int x, int y) const {
    const std::uint8_t* p = &bytes[(static_cast<std::size_t>(y) * w + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

TEST(SoftwareBlit, HalfCoverBlendsOnceAcrossTheSharedEdgeOfTwoTriangles) {
  // A half-transparent quad as two triangles: a pixel drawn twice or
  // missed on the diagonal shows as a darker or unchanged one.
  for (bool textured : {false, true}) {
    Target t(16, 16, {0, 0, 0, 255});
    const Rgba c = textured ? Rgba{255, 255, 255, 128} : Rgba{200, 100, 50, 128};
    const Vertex v[4] = {
        {1.3f, 2.1f, c, 0, 0}, {14.7f, 1.2f, c, 1, 0}, {13.9f, 14.6f, c, 1, 1}, {2.2f, 13.1f, c, 0, 1}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    const std::uint8_t texel[4] = {200, 100, 50, 255};
    const Texels tex{texel, 1, 1};
    DrawTriangles(t.pixels(), v, 4, quad, 6, textured ? &tex : nullptr);
    for (int y = 4; y < 12; ++y)
      for (int x = 4; x < 12; ++x)
        EXPECT_EQ(t.at(x, y), (std::array<int, 4>{100, 50, 25, 255})) << x << "," << y;
    EXPECT_EQ(t.at(0, 0), (std::array<int, 4>{0, 0, 0, 255}));
    EXPECT_EQ(t.at(15, 15), (std::array<int, 4>{0, 0, 0, 255}));
  }
}

TEST(SoftwareBlit, ADiagonalWalkedBothWaysLeavesNoGap) {
  // The two triangles name their shared edge in opposite directions, as a
  // sprite's quad does; pixel centres lie on it.
  Target t(440, 650, {0, 0, 0, 255});
  const Rgba c{255, 255, 255, 128};
  const Vertex v[6] = {{103.723f, 313.723f, c, 0, 0}, {436.277f, 313.723f, c, 1, 0},
                       {436.277f, 646.277f, c, 1, 1}, {103.723f, 313.723f, c, 0, 0},
                       {436.277f, 646.277f, c, 1, 1}, {103.723f, 646.277f, c, 0, 1}};
  const int tris[6] = {0, 1, 2, 3, 4, 5};
  DrawTriangles(t.pixels(), v, 6, tris, 6, nullptr);
  int wrong = 0;
  for (int y = 315; y < 645; ++y)
    for (int x = 105; x < 435; ++x) wrong += t.at(x, y) != std::array<int, 4>{128, 128, 128, 255};
  EXPECT_EQ(wrong, 0);
}

TEST(SoftwareBlit, RectanglesTakeTheNearestTexelAndClipToTheTarget) {
  // 2 x 2 texels scaled to 4 x 4 pixels, half of it off the left edge.
  const std::uint8_t texels[16] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 0};
  for (bool opaque : {false, true}) {
    Target t(4, 4, {9, 9, 9, 255});
    std::uint8_t copy[16];
    std::copy(std::begin(texels), std::end(texels), copy);
    if (opaque) copy[15] = 255;
    BlitRect(t.pixels(), -2, 0, 2, 4, {copy, 2, 2, opaque}, 0, 0, 1, 1, {255, 255, 255, 255});
    EXPECT_EQ(t.at(0, 0), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(t.at(1, 1), (std::array<int, 4>{0, 255, 0, 255}));
    EXPECT_EQ(t.at(0, 2),
              (opaque ? std::array<int, 4>{255, 255, 255, 255} : std::array<int, 4>{9, 9, 9, 255}));
    EXPECT_EQ(t.at(2, 0), (std::array<int, 4>{9, 9, 9, 255}));
  }
}

TEST(SoftwareBlit, TintAndFillBlendLikeSourceOver) {
  Target t(8, 2, {0, 0, 255, 255});
  FillRect(t.pixels(), 0, 0, 8, 1, {255, 0, 0, 64});
  const std::uint8_t white[4] = {255, 255, 255, 255};
  BlitRect(t.pixels(), 0, 1, 8, 2, {white, 1, 1, true}, 0, 0, 1, 1, {0, 255, 0, 255});
  for (int x = 0; x < 8; ++x) {  // every pixel, so the four-at-once steps and the rest agree
    EXPECT_EQ(t.at(x, 0), (std::array<int, 4>{64, 0, 191, 255})) << x;
    EXPECT_EQ(t.at(x, 1), (std::array<int, 4>{0, 255, 0, 255})) << x;
  }
}

/// x * a / 255 to the nearest.
int Scale(int x, int a) { return (x * a + 127) / 255; }

TEST(SoftwareBlit, TintedTexturedSpansAndRectanglesMatchSourceOverPerPixel) {
  // A texel per pixel over a patterned target, 15 wide so that runs of
  // eight (where the CPU has AVX2), of four and the pixels left over all
  // show; each pixel checked against the sums,
  // as triangles of one colour and as a tinted rectangle.
  constexpr int kW = 15, kH = 3;
  struct Case {
    const char* name;
    bool opaqueTexels;
    Rgba tint;
    bool runs = false;  // alphas in runs of clear and opaque texels, some broken by one other
  };
  const Case cases[] = {
      {"opaque texels, opaque tint (written, not blended)", true, {200, 100, 50, 255}},
      {"opaque texels, half tint", true, {200, 100, 50, 128}},
      {"mixed alpha, opaque tint", false, {90, 255, 170, 255}},
      {"mixed alpha, white", false, {255, 255, 255, 255}},
      {"mixed alpha, faint tint", false, {255, 10, 128, 3}},
      {"runs of clear and opaque texels, white", false, {255, 255, 255, 255}, true},
      {"runs of clear and opaque texels, opaque tint", false, {90, 255, 170, 255}, true},
  };
  // Per row: what the first eight, the next four and the last three texels hold.
  const int runAlphas[kH][15] = {{0, 0, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 128, 0, 255},
                                 {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0},
                                 {255, 255, 255, 255, 255, 254, 255, 255, 0, 0, 1, 0, 255, 255, 255}};
  for (const Case& c : cases) {
    std::vector<std::uint8_t> texels(kW * kH * 4);
    const int alphas[] = {0, 255, 1, 128, 254, 77};
    for (int i = 0; i < kW * kH; ++i) {
      texels[i * 4] = static_cast<std::uint8_t>(i * 37 + 11);
      texels[i * 4 + 1] = static_cast<std::uint8_t>(255 - i * 13);
      texels[i * 4 + 2] = static_cast<std::uint8_t>(i * 91);
      texels[i * 4 + 3] = static_cast<std::uint8_t>(c.opaqueTexels ? 255
                                                    : c.runs       ? runAlphas[i / kW][i % kW]
                                                                   : alphas[i % 6]);
    }
    Target t(kW, kH, {0, 0, 0, 0});
    for (std::size_t i = 0; i < t.bytes.size(); ++i) t.bytes[i] = static_cast<std::uint8_t>(i * 53 + 7);
    const std::vector<std::uint8_t> before = t.bytes;
    Target rect = t;  // the same drawn as a rectangle
    const Vertex v[4] = {
        {0, 0, c.tint, 0, 0}, {kW, 0, c.tint, 1, 0}, {kW, kH, c.tint, 1, 1}, {0, kH, c.tint, 0, 1}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    const Texels tex{texels.data(), kW, kH, c.opaqueTexels};
    DrawTriangles(t.pixels(), v, 4, quad, 6, &tex);
    BlitRect(rect.pixels(), 0, 0, kW, kH, tex, 0, 0, 1, 1, c.tint);
    EXPECT_EQ(rect.bytes, t.bytes) << c.name;
    for (int i = 0; i < kW * kH; ++i) {
      const std::uint8_t* s = &texels[i * 4];
      const std::uint8_t* d = &before[i * 4];
      const int a = Scale(s[3], c.tint.a);
      const int tint[3] = {c.tint.r, c.tint.g, c.tint.b};
      std::array<int, 4> want{};
      for (int k = 0; k < 3; ++k) want[k] = Scale(Scale(s[k], tint[k]), a) + Scale(d[k], 255 - a);
      want[3] = a + Scale(d[3], 255 - a);
      EXPECT_EQ(t.at(i % kW, i / kW), want) << c.name << " at " << i % kW << "," << i / kW;
    }
  }
}

}  // namespace

namespace {

/// A small scene of every kind of drawing: the clear, fills, a sprite, flat,
/// shaded and textured triangles (straight and in perspective, repeating),
/// with edges that fall between the rows where bands meet.
void DrawScene(const Pixels& px) {
  std::vector<std::uint8_t> texels(16 * 16 * 4);
  for (std::size_t i = 0; i < texels.size(); i += 4)
    texels[i] = static_cast<std::uint8_t>(i * 7), texels[i + 1] = static_cast<std::uint8_t>(i * 3),
    texels[i + 2] = static_cast<std::uint8_t>(i), texels[i + 3] = static_cast<std::uint8_t>(i % 3 ? 255 : 90);
  const Texels tex{texels.data(), 16, 16};
  Clear(px, {10, 20, 30, 255});
  FillRect(px, 3.3f, 7.6f, 50.2f, 61.4f, {200, 40, 40, 140});
  BlitRect(px, 20.5f, 15.25f, 90.75f, 88.5f, tex, 0.1f, 0, 0.9f, 1, {255, 200, 100, 220});
  const Vertex v[] = {
      {5.2f, 3.7f, {255, 0, 0, 255}, 0, 0, 1.f},      {95.1f, 31.3f, {0, 255, 0, 200}, 2.5f, 0, 0.5f},
      {40.6f, 97.9f, {0, 0, 255, 120}, 0, 3, 0.2f},   {70.f, 12.4f, {90, 90, 90, 255}, 1, 1, 1.f},
      {12.f, 64.3f, {250, 250, 250, 255}, 0, 1, 1.f}, {88.8f, 77.7f, {255, 255, 255, 255}, 1, 0, 1.f}};
  const int shaded[] = {0, 1, 2};
  const int flat[] = {3, 4, 5};
  DrawTriangles(px, v, 6, shaded, 3, nullptr);
  DrawTriangles(px, v, 6, shaded, 3, &tex);
  DrawTriangles(px, v, 6, flat, 3, &tex);
}

}  // namespace

// The renderer draws a large target in horizontal bands, one a thread:
// drawn band by band, every row must come out as drawing it whole leaves it.
TEST(SoftwareBlit, BandsDrawnOneByOneLeaveWhatTheWholeTargetDrawnAtOnceDoes) {
  Target whole(100, 100, {0, 0, 0, 0});
  DrawScene(whole.pixels());
  for (int bands : {2, 3, 7}) {
    Target banded(100, 100, {0, 0, 0, 0});
    for (int b = 0; b < bands; ++b) {
      Pixels px = banded.pixels();
      px.rowBegin = 100 * b / bands;
      px.rowEnd = 100 * (b + 1) / bands;
      DrawScene(px);
    }
    EXPECT_TRUE(banded.bytes == whole.bytes) << bands << " bands";
  }
}

// Blending runs take eight pixels a step where the CPU has AVX2: what they
// draw must be what the four-pixel loop draws, byte for byte, for every kind
// of drawing and over texels and targets of all byte values.
TEST(SoftwareBlit, WideRunsDrawWhatTheFourPixelLoopDraws) {
  std::uint32_t seed = 12345;
  auto next = [&seed] { return static_cast<std::uint8_t>((seed = seed * 1664525u + 1013904223u) >> 24); };
  std::vector<std::uint8_t> texels(64 * 64 * 4);
  for (auto& b : texels) b = next();
  const Texels tex{texels.data(), 64, 64};
  Target start(100, 100, {0, 0, 0, 0});
  for (auto& b : start.bytes) b = next();
  const Rgba tints[] = {{255, 255, 255, 255}, {255, 200, 100, 220}, {7, 250, 128, 3}, {90, 255, 170, 255}};
  auto blits = [&](const Pixels& px) {
    for (const Rgba& tint : tints) BlitRect(px, 1.5f, 2.25f, 97.75f, 99.5f, tex, 0, 0, 1, 1, tint);
  };
  for (auto* draw : {+[](const Pixels&) {}, +[](const Pixels& px) { DrawScene(px); }}) {
    Target narrow = start, wide = start;
    SetWideRuns(false);
    draw(narrow.pixels());
    blits(narrow.pixels());
    SetWideRuns(true);
    draw(wide.pixels());
    blits(wide.pixels());
    EXPECT_TRUE(wide.bytes == narrow.bytes);
  }
}

// A clear leaves the pixels that opaque drawings after it set anyway: a
// ground of pieces that meet, a row crossed by more pieces than the cover
// follows, pieces reaching off the target or tinted, and drawings that blend
// or are small (which cover nothing). Over any bytes, the picture must be
// the one a full clear gives, in bands too.
TEST(SoftwareBlit, AClearLeavingCoveredPixelsDrawsWhatAFullClearDoes) {
  std::vector<std::uint8_t> opaque(8 * 8 * 4), seeThrough(8 * 8 * 4);
  for (std::size_t i = 0; i < opaque.size(); ++i) {
    opaque[i] = i % 4 == 3 ? 255 : static_cast<std::uint8_t>(i * 37);
    seeThrough[i] = static_cast<std::uint8_t>(i * 53);
  }
  const Texels solid{opaque.data(), 8, 8, true}, clear{seeThrough.data(), 8, 8, false};
  const Rgba white{255, 255, 255, 255}, tint{200, 255, 90, 255};
  struct Draw {
    std::vector<Vertex> v;
    const Texels* tex;
  };
  const auto quad = [](float x0, float y0, float x1, float y1, Rgba c, const Texels* t, float q1 = 1.f) {
    return Draw{{{x0, y0, c, 0, 0, 1.f}, {x1, y0, c, 2.5f, 0, 1.f}, {x1 + 9.f, y1, c, 2.5f, 1, q1},
                 {x0, y0, c, 0, 0, 1.f}, {x1 + 9.f, y1, c, 2.5f, 1, q1}, {x0 - 9.f, y1, c, 0, 1, q1}},
                t};
  };
  std::vector<Draw> draws = {
      quad(-80.3f, 20.2f, 122.6f, 120.1f, white, &solid, 1.6f),  // perspective, off the left edge
      quad(122.6f, 20.2f, 280.1f, 120.1f, white, &solid),        // meets it
      quad(280.1f, 20.2f, 520.4f, 120.1f, white, &solid),        // off the right edge
      quad(40.f, 131.f, 160.f, 180.f, tint, &solid),             // tinted, still opaque
      quad(200.f, 131.f, 360.f, 180.f, white, &clear),           // see-through
      quad(20.f, 6.f, 240.f, 40.f, {255, 255, 255, 128}, &solid),
      quad(300.f, 150.f, 310.f, 160.f, white, &solid),  // small
  };
  Draw shaded = quad(80.f, 80.f, 240.f, 116.f, white, &solid);  // colours that differ, all opaque
  shaded.v[2].color = shaded.v[4].color = {30, 200, 60, 255};
  draws.push_back(shaded);
  for (int i = 0; i < 12; ++i)  // twelve pieces across rows 200 to 390, with gaps
    draws.push_back(quad(5.f + 32.f * static_cast<float>(i), 200.f, 11.f + 32.f * static_cast<float>(i), 390.f,
                         white, &solid));
  const int tris[6] = {0, 1, 2, 3, 4, 5};
  const auto drawAll = [&](const Pixels& px) {
    for (const Draw& d : draws) DrawTriangles(px, d.v.data(), 6, tris, 6, d.tex);
  };
  const Rgba background{10, 20, 30, 255};
  Target want(400, 400, {0, 0, 0, 0});
  Clear(want.pixels(), background);
  drawAll(want.pixels());
  for (int bands : {1, 3}) {
    Target got(400, 400, {0, 0, 0, 0});
    for (std::size_t i = 0; i < got.bytes.size(); ++i) got.bytes[i] = static_cast<std::uint8_t>(i * 131);
    for (int b = 0; b < bands; ++b) {
      Pixels px = got.pixels();
      px.rowBegin = 400 * b / bands, px.rowEnd = 400 * (b + 1) / bands;
      RowCover cover;
      cover.Reset(px);
      for (const Draw& d : draws) cover.AddTriangles(px, d.v.data(), 6, tris, 6, d.tex);
      cover.ClearRest(px, background);
      drawAll(px);
    }
    EXPECT_TRUE(got.bytes == want.bytes) << bands << " bands";
  }
}

// The two halves of a quad, (0, 1, 2) then (0, 2, 3), are drawn as one quad
// when one set of planes maps both: it must cover the pixels its triangles
// cover, once each. Half-transparent colours show a pixel drawn twice or
// missed, over quads turned every way, in perspective, beside a neighbour
// sharing an edge, and ones drawn as their triangles (concave, or mapped
// by no one plane).
TEST(SoftwareBlit, AQuadCoversThePixelsOfItsTwoTriangles) {
  const std::uint8_t texel[4] = {200, 100, 50, 255};
  const Texels tex{texel, 1, 1, true};
  const Rgba c{90, 160, 250, 128};
  struct Case {
    const char* name;
    std::array<float, 8> xy;  // corners in order round the quad
    std::array<float, 4> q = {1, 1, 1, 1};
  };
  // A rectangle tilted away from the eye, its corners at depths 2 and 2.8.
  const auto seen = [](float x, float y, float z, int axis) { return axis ? 35.f + 50.f * y / z : 45.f + 50.f * x / z; };
  const float zNear = 2.f, zFar = 2.8f;
  const Case cases[] = {
      {"turned", {10.3f, 4.1f, 58.7f, 19.6f, 52.f, 55.7f, 3.6f, 40.2f}},
      {"the other way round", {3.6f, 40.2f, 52.f, 55.7f, 58.7f, 19.6f, 10.3f, 4.1f}},
      {"in perspective",
       {seen(-0.6f, -0.5f, zNear, 0), seen(-0.6f, -0.5f, zNear, 1), seen(0.6f, -0.5f, zNear, 0),
        seen(0.6f, -0.5f, zNear, 1), seen(0.6f, 0.5f, zFar, 0), seen(0.6f, 0.5f, zFar, 1),
        seen(-0.6f, 0.5f, zFar, 0), seen(-0.6f, 0.5f, zFar, 1)},
       {1 / zNear, 1 / zNear, 1 / zFar, 1 / zFar}},
      {"upright, on pixel centres", {8.5f, 8.5f, 40.5f, 8.5f, 40.5f, 50.5f, 8.5f, 50.5f}},
      {"concave", {5.f, 5.f, 60.f, 10.f, 20.f, 20.f, 8.f, 60.f}},
      {"mapped by no one plane", {10.f, 5.f, 50.f, 8.f, 60.f, 50.f, 4.f, 40.f}},
  };
  for (const Case& k : cases) {
    std::array<Vertex, 4> v{};
    const float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    for (int i = 0; i < 4; ++i) v[i] = {k.xy[2 * i], k.xy[2 * i + 1], c, uv[i][0], uv[i][1], k.q[i]};
    // A neighbour on the edge from corner 1 to corner 2.
    const std::array<Vertex, 4> n = {Vertex{v[1].x, v[1].y, c, 0, 0}, Vertex{v[1].x + 20.f, v[1].y + 3.f, c, 1, 0},
                                     Vertex{v[2].x + 20.f, v[2].y + 3.f, c, 1, 1}, Vertex{v[2].x, v[2].y, c, 0, 1}};
    for (const Texels* t : {static_cast<const Texels*>(nullptr), &tex}) {
      Target quads(100, 80, {0, 0, 0, 255}), halves(100, 80, {0, 0, 0, 255});
      const Vertex six[6] = {v[0], v[1], v[2], v[0], v[2], v[3]};
      const Vertex sixN[6] = {n[0], n[1], n[2], n[0], n[2], n[3]};
      const int quad[6] = {0, 1, 2, 3, 4, 5}, first[3] = {0, 1, 2}, second[3] = {3, 4, 5};
      DrawTriangles(quads.pixels(), six, 6, quad, 6, t);
      DrawTriangles(quads.pixels(), sixN, 6, quad, 6, t);
      for (const Vertex* w : {six, sixN}) {
        DrawTriangles(halves.pixels(), w, 6, first, 3, t);
        DrawTriangles(halves.pixels(), w, 6, second, 3, t);
      }
      EXPECT_TRUE(quads.bytes == halves.bytes) << k.name << (t ? ", textured" : "");
    }
  }
}
