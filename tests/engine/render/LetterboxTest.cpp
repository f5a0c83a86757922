#include <gtest/gtest.h>

#include "engine/render/Letterbox.h"

using namespace engine;

namespace {

TEST(LetterboxTest, DrawingAreaIsTheLargestCentredRectangleOfTheAspect) {
  struct Case {
    int w, h;
    PixelRect want;
  };
  const Case cases[] = {
      {540, 960, {0, 0, 540, 960}},      // exact fit, no bars
      {1000, 960, {230, 0, 540, 960}},   // wider: bars at the sides
      {540, 1200, {0, 120, 540, 960}},   // taller: bars above and below
      {1080, 1920, {0, 0, 1080, 1920}},  // a high-density output of the same window
      {721, 1280, {0, 0, 720, 1280}},    // one spare column goes to the right bar
  };
  for (const Case& c : cases) EXPECT_EQ(FitAspect(c.w, c.h, 540, 960), c.want) << c.w << " x " << c.h;
}

TEST(LetterboxTest, WindowOpensAtItsSizeWhereItFitsElseAtTheLargestOfItsAspect) {
  EXPECT_EQ(FitWindowSize({540, 960}, {1920, 1040}), Vector2Int(540, 960));
  EXPECT_EQ(FitWindowSize({540, 960}, {1366, 728}), Vector2Int(409, 728));
  EXPECT_EQ(FitWindowSize({540, 960}, {400, 2000}), Vector2Int(400, 711));
}

TEST(LetterboxTest, MousePointsMapThroughTheBarsToScreenPointsOfTheArea) {
  const Vector2Int window{1000, 960};
  const PixelRect area = FitAspect(1000, 960, 540, 960);
  struct Case {
    Vector2 mouse, want;
  };
  const Case cases[] = {
      {{230, 960}, {0, 0}},       // bottom-left corner of the area
      {{770, 0}, {540, 960}},     // top-right corner
      {{500, 480}, {270, 480}},   // the middle
      {{100, 480}, {-130, 480}},  // over the left bar: off the screen
  };
  for (const Case& c : cases) {
    Vector2 p = WindowToScreenPoint(c.mouse, window, window, area);
    EXPECT_FLOAT_EQ(p.x, c.want.x) << c.mouse.x << ", " << c.mouse.y;
    EXPECT_FLOAT_EQ(p.y, c.want.y) << c.mouse.x << ", " << c.mouse.y;
  }
  // A high-density output has twice the pixels of the window's units.
  const PixelRect dense = FitAspect(2000, 1920, 540, 960);
  Vector2 p = WindowToScreenPoint({500, 240}, window, {2000, 1920}, dense);
  EXPECT_FLOAT_EQ(p.x, 540);
  EXPECT_FLOAT_EQ(p.y, 1440);
}

}  // namespace
