#include <algorithm>
#include <filesystem>
#include <functional>

#include "RenderFixture.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using rendertest::SameColor;

namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

class RenderSystemTest : public rendertest::RenderFixture {
 protected:
  SpriteRenderer& Quad(Vector3 at, Color c, Vector2 size = {2, 2}) {
    GameObject& go = scene().CreateObject("Quad");
    go.transform().setPosition(at);
    auto& r = go.AddComponent<SpriteRenderer>();
    r.color = c;
    r.size = size;
    return r;
  }
};

TEST_F(RenderSystemTest, QuadAtTheCentreOverTheBackground) {
  EXPECT_EQ(Screen::width(), 540);
  EXPECT_EQ(Screen::height(), 960);
  Quad({0, 0, 0}, kRed);
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kRed));
  EXPECT_TRUE(SameColor(Pixel(0, 0), kBackground));
  EXPECT_TRUE(SameColor(Pixel(539, 959), kBackground));
}

TEST_F(RenderSystemTest, FramesThatRepeatTheirFirstDrawsMatchAFreshDrawingAfterEveryChange) {
  // The leading draws of a frame that repeat the last frame's are copied,
  // not drawn again: whatever changes, in them or after them, the frame must
  // equal one drawn from nothing.
  SpriteRenderer& ground = Quad({0, 0, 1}, kRed, {8, 12});
  ground.sortingOrder = -1;
  SpriteRenderer& middle = Quad({1, 1, 0}, {0, 0.5f, 0.5f, 0.5f}, {3, 3});
  SpriteRenderer& top = Quad({-1, -1, 0}, kGreen, {1, 1});
  top.sortingOrder = 2;
  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const Step steps[] = {
      {"nothing", [] {}},
      {"nothing again", [] {}},
      {"the top quad moves",
       [&] {
         top.transform().setPosition({2, -3, 0});
       }},
      {"nothing", [] {}},
      {"the ground's colour",
       [&] {
         ground.color = {0.2f, 0.4f, 0.6f, 1};
       }},
      {"nothing", [] {}},
      {"the middle quad goes", [&] { middle.setEnabled(false); }},
      {"nothing", [] {}},
      {"the camera moves",
       [&] {
         camera->transform().setPosition({0.25f, 0, -10});
       }},
      {"nothing", [] {}},
      {"the background",
       [&] {
         camera->backgroundColor = {0.5f, 0.5f, 0, 1};
       }},
      {"the ground goes", [&] { ground.setEnabled(false); }},
      {"the ground is back", [&] { ground.setEnabled(true); }},
  };
  for (const Step& step : steps) {
    step.change();
    Frames(1);
    RenderSystem fresh(540, 960);
    fresh.Render();
    for (int y = 0; y < 960; y += 8)
      for (int x = 0; x < 540; x += 8)
        ASSERT_TRUE(SameColor(Pixel(x, y), fresh.ReadPixel(x, y)))
            << "after " << step.what << ", at " << x << ", " << y;
  }
}

TEST_F(RenderSystemTest, ScreenPositionsFollowTheCamera) {
  // A quad up and to the right shows up and to the right (y up on screen).
  SpriteRenderer& q = Quad({3, 5, 0}, kGreen, {0.5f, 0.5f});
  Frames(1);
  Vector3 s = camera->WorldToScreenPoint(q.transform().position());
  EXPECT_GT(s.x, 270);
  EXPECT_GT(s.y, 480);
  EXPECT_TRUE(SameColor(Pixel(static_cast<int>(s.x), static_cast<int>(s.y)), kGreen));
  EXPECT_TRUE(SameColor(Pixel(270, 480), kBackground));
}

TEST_F(RenderSystemTest, NearerRenderersDrawOverFartherOnesWhateverTheirOrder) {
  for (bool nearFirst : {true, false}) {
    SpriteRenderer* nearQ = nullptr;
    SpriteRenderer* farQ = nullptr;
    if (nearFirst) {
      nearQ = &Quad({0, 0, -2}, kGreen, {1, 1});
      farQ = &Quad({0, 0, 0}, kRed, {4, 4});
    } else {
      farQ = &Quad({0, 0, 0}, kRed, {4, 4});
      nearQ = &Quad({0, 0, -2}, kGreen, {1, 1});
    }
    Frames(1);
    EXPECT_TRUE(SameColor(Pixel(270, 480), kGreen)) << nearFirst;
    // A higher sorting order draws later, so over a nearer renderer.
    farQ->sortingOrder = 1;
    Frames(1);
    EXPECT_TRUE(SameColor(Pixel(270, 480), kRed)) << nearFirst;
    Destroy(nearQ->gameObject());
    Destroy(farQ->gameObject());
  }
}

TEST_F(RenderSystemTest, DisabledOrInactiveRenderersAndObjectsBehindTheCameraDoNotDraw) {
  SpriteRenderer& q = Quad({0, 0, 0}, kRed);
  Quad({0, 0, -20}, kGreen, {50, 50});  // behind the camera
  q.setEnabled(false);
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kBackground));
  q.setEnabled(true);
  q.gameObject().SetActive(false);
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kBackground));
  q.gameObject().SetActive(true);
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kRed));
}

TEST_F(RenderSystemTest, MeshDrawsVertexColoursTimesTheMaterialTint) {
  GameObject& go = scene().CreateObject("Mesh");
  Mesh& mesh = go.AddComponent<MeshFilter>().mesh();
  mesh.SetVertices({{-1, -1, 0}, {-1, 1, 0}, {1, 1, 0}, {1, -1, 0}});
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  auto& r = go.AddComponent<MeshRenderer>();
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), Color::White()));
  r.material().SetColor("_BaseColor", kRed);
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kRed));
  mesh.SetColors({kGreen, kGreen, kGreen, kGreen});
  r.material().SetColor("_BaseColor", Color::White());
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kGreen));
  // Rebuilt at run time, away from the centre.
  mesh.Clear();
  mesh.SetVertices({{2, 2, 0}, {2, 3, 0}, {3, 3, 0}});
  mesh.SetTriangles({0, 1, 2});
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kBackground));
}

TEST_F(RenderSystemTest, LineDrawsARibbonOfItsWidth) {
  GameObject& go = scene().CreateObject("Line");
  auto& line = go.AddComponent<LineRenderer>();
  line.positions = {{-3, 0, 0}, {3, 0, 0}};
  line.setWidth(0.5f);
  line.startColor = line.endColor = kRed;
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kRed));
  Vector3 above = camera->WorldToScreenPoint({0, 0.5f, 0});
  EXPECT_TRUE(SameColor(Pixel(270, static_cast<int>(above.y)), kBackground));
  // Local points move with the object.
  line.useWorldSpace = false;
  go.transform().setPosition({0, 2, 0});
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kBackground));
  Vector3 moved = camera->WorldToScreenPoint({0, 2, 0});
  EXPECT_TRUE(SameColor(Pixel(270, static_cast<int>(moved.y)), kRed));
}

TEST_F(RenderSystemTest, SpriteImageKeepsItsOrientation) {
  // 8 x 8 image in quarters: top red, green; bottom blue, white.
  std::vector<std::uint8_t> px;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool top = y < 4, left = x < 4;
      std::uint8_t c[4] = {255, 0, 0, 255};
      if (top && !left) c[0] = 0, c[1] = 255;
      if (!top && left) c[0] = 0, c[2] = 255;
      if (!top && !left) c[1] = 255, c[2] = 255;
      px.insert(px.end(), c, c + 4);
    }
  auto sprite = Sprite::FromPixels(8, 8, px);
  SpriteRenderer& q = Quad({0, 0, 0}, Color::White(), {4, 4});
  q.sprite = AssetRef<Sprite>(sprite);
  Frames(1);
  Vector3 topLeft = camera->WorldToScreenPoint({-1, 1, 0});
  Vector3 bottomRight = camera->WorldToScreenPoint({1, -1, 0});
  EXPECT_TRUE(SameColor(Pixel(static_cast<int>(topLeft.x), static_cast<int>(topLeft.y)), kRed));
  EXPECT_TRUE(
      SameColor(Pixel(static_cast<int>(bottomRight.x), static_cast<int>(bottomRight.y)), Color::White()));
  Vector3 topRight = camera->WorldToScreenPoint({1, 1, 0});
  EXPECT_TRUE(SameColor(Pixel(static_cast<int>(topRight.x), static_cast<int>(topRight.y)), kGreen));
  // The sprite colour tints the image.
  q.color = kRed;
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(static_cast<int>(topRight.x), static_cast<int>(topRight.y)), Color::Black()));
}

TEST_F(RenderSystemTest, ATextDrawsTheSameAfterItsImageWasReusedForOthers) {
  std::string text = "Wave 3/10";
  rx::Disposable overlay = target->AddOverlay([&](Canvas2D& c) {
    const Vector2 size = c.MeasureText(text, 20);
    c.FillRect(Rect{{10, 60}, {10 + size.x, 60 + size.y}}, kRed);  // the measure, beside it
    c.DrawText({10, 10}, text, 20, Color::White());
  });
  auto region = [&] {
    std::vector<Color> px;
    for (int y = 0; y < 100; ++y)  // from the bottom
      for (int x = 0; x < 200; ++x) px.push_back(Pixel(x, y));
    return px;
  };
  Frames(1);
  const std::vector<Color> first = region();
  EXPECT_GT(std::count_if(first.begin(), first.end(), [](Color c) { return SameColor(c, Color::White()); }),
            20);
  const std::uint64_t made = target->textImagesMade();
  for (int i = 0; i < 300; ++i) {  // more texts than the pool keeps
    text = "counter " + std::to_string(i);
    Frames(1);
  }
  text = "Wave 3/10";
  Frames(1);
  EXPECT_GT(target->textImagesMade(), made + 300);  // composed again: its image had gone to another
  const std::vector<Color> again = region();
  ASSERT_EQ(again.size(), first.size());
  int differing = 0;
  for (std::size_t i = 0; i < first.size(); ++i) differing += !SameColor(first[i], again[i]);
  EXPECT_EQ(differing, 0);
}

TEST_F(RenderSystemTest, AFrameThatWouldShowTheSamePictureIsNotDrawnAgain) {
  SpriteRenderer& quad = Quad({0, 0, 0}, kRed);
  Color fill = kGreen;
  rx::Disposable overlay = target->AddOverlay([&](Canvas2D& c) {
    c.FillRect(Rect{{0, 0}, {100, 50}}, fill);
  });
  testsupport::TempDir dir;
  struct Step {
    const char* what;
    std::function<void()> change;
    bool drawn;
  };
  const Step steps[] = {
      {"the first frame", [] {}, true},
      {"nothing", [] {}, false},
      {"nothing again", [] {}, false},
      {"the quad moves",
       [&] {
         quad.transform().setPosition({1, 0, 0});
       },
       true},
      {"nothing", [] {}, false},
      {"the quad's colour", [&] { quad.color = kGreen; }, true},
      {"the overlay's colour", [&] { fill = kRed; }, true},
      {"nothing", [] {}, false},
      {"a screenshot", [&] { target->RequestScreenshot(dir.str() + "/shot.png"); }, true},
      {"the background",
       [&] {
         camera->backgroundColor = {0.5f, 0.5f, 0, 1};
       },
       true},
      {"nothing", [] {}, false},
  };
  for (const Step& step : steps) {
    step.change();
    const std::uint64_t before = target->drawnFrames();
    Frames(1);
    EXPECT_EQ(target->drawnFrames() - before, step.drawn ? 1u : 0u) << step.what;
    EXPECT_TRUE(target->drewLastFrame()) << step.what;
  }
  EXPECT_TRUE(std::filesystem::exists(dir.str() + "/shot.png"));
  EXPECT_TRUE(SameColor(Pixel(10, 10), kRed));           // the overlay, still shown
  EXPECT_TRUE(SameColor(Pixel(270 + 27, 480), kGreen));  // the quad where it moved
}

// A target of a million pixels or more is drawn in bands on several
// threads: it shows the scene as the small one does, at its own size.
TEST_F(RenderSystemTest, ALargeTargetDrawnInBandsShowsTheSameScene) {
  Quad({0, 0, 0}, kRed, {4, 4});
  Quad({0, 3, 0}, {0, 1, 0, 0.5f}, {8, 1});
  const auto bar = [](Canvas2D& c) {
    c.FillRect(Rect{{0, 0}, {c.width() / 5.f, c.height() / 20.f}}, kGreen);
  };
  rx::Disposable overlay = target->AddOverlay(bar);
  Frames(1);
  RenderSystem large(1080, 1920);
  rx::Disposable largeOverlay = large.AddOverlay(bar);
  large.Render();
  for (int y = 4; y < 960; y += 23)
    for (int x = 4; x < 540; x += 23)
      ASSERT_TRUE(SameColor(large.ReadPixel(2 * x, 2 * y), Pixel(x, y))) << "at " << x << ", " << y;
}

// However many threads draw a large target, each draws its own rows as one
// thread would: the pictures are the same, pixel for pixel.
TEST_F(RenderSystemTest, ALargeTargetShowsTheSamePixelsOnOneThreadOrSeveral) {
  Quad({0, 0, 0}, kRed, {4, 4});
  Quad({1, 3, 0}, {0, 1, 0, 0.5f}, {8, 1});
  Quad({-2, -1, 0}, {0.2f, 0.3f, 1, 0.7f}, {3, 5});
  RenderSystem one(1080, 1920), four(1080, 1920);
  one.SetDrawingThreads(1);
  four.SetDrawingThreads(4);
  one.Render();
  four.Render();
  for (int y = 0; y < 1920; y += 3)
    for (int x = 0; x < 1080; x += 3) {
      const Color a = one.ReadPixel(x, y), b = four.ReadPixel(x, y);
      ASSERT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a) << "at " << x << ", " << y;
    }
}

TEST_F(RenderSystemTest, OverlaysDrawOverTheSceneUntilDisposed) {
  Quad({0, 0, 0}, kRed, {20, 20});
  int calls = 0;
  rx::Disposable d = target->AddOverlay([&](Canvas2D& c) {
    ++calls;
    EXPECT_EQ(c.width(), 540);
    c.FillRect(Rect{{0, 0}, {100, 50}}, kGreen);
  });
  rx::Disposable thrower =
      target->AddOverlay([](Canvas2D&) { throw InvalidOperationException("overlay failed"); });
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(10, 10), kGreen));
  EXPECT_TRUE(SameColor(Pixel(10, 60), kRed));
  EXPECT_TRUE(SameColor(Pixel(150, 10), kRed));
  EXPECT_FALSE(logs.empty());
  d.Dispose();
  thrower.Dispose();
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(SameColor(Pixel(10, 10), kRed));
}

TEST_F(RenderSystemTest, NoCameraClearsToBlack) {
  Quad({0, 0, 0}, kRed);
  camera->setEnabled(false);
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), Color::Black()));
}

TEST_F(RenderSystemTest, ScreenshotWritesAReadablePng) {
  Quad({0, 0, 0}, kRed);
  Frames(1);
  std::string file = (assetsDir.path() / "shot.png").string();
  target->SaveScreenshot(file);
  auto back = Sprite::LoadPng(file);
  ASSERT_EQ(back->width(), 540);
  ASSERT_EQ(back->height(), 960);
  auto at = [&](int x, int yTop) {
    const auto& p = back->pixels();
    std::size_t i = (static_cast<std::size_t>(yTop) * 540 + static_cast<std::size_t>(x)) * 4;
    return Color(p[i] / 255.f, p[i + 1] / 255.f, p[i + 2] / 255.f, p[i + 3] / 255.f);
  };
  EXPECT_TRUE(SameColor(at(270, 480), kRed));
  EXPECT_TRUE(SameColor(at(0, 0), kBackground));
}

TEST_F(RenderSystemTest, FailuresSayWhatFailed) {
  Frames(1);
  EXPECT_THROW(Pixel(540, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(Pixel(0, -1), ArgumentOutOfRangeException);
  try {
    target->SaveScreenshot((assetsDir.path() / "missing" / "dir" / "shot.png").string());
    FAIL() << "no exception";
  } catch (const SystemException& e) {
    EXPECT_NE(std::string(e.what()).find("shot.png"), std::string::npos) << e.what();
  }
  EXPECT_THROW(RenderSystem(0, 10), ArgumentOutOfRangeException);
}

}  // namespace
