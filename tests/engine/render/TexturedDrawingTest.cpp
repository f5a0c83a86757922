// Textures in perspective, repeated textures, alpha, and images decoded or
// rasterised for sprites.
#include <gmock/gmock.h>

#include <cmath>
#include <filesystem>

#include "RenderFixture.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using rendertest::SameColor;

namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kWhite{1, 1, 1, 1};

/// A 64 x 64 image in four flat quadrants: red top left, green top right,
/// blue bottom left, white bottom right.
std::shared_ptr<Sprite> Quadrants() {
  std::vector<std::uint8_t> px(64 * 64 * 4);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      // Row 0 is the top of the image, so y < 32 is the upper half. Texel (40, 10) has x >= 32 and
      // y < 32 and comes out green.
      Color c = y < 32 ? (x < 32 ? kRed : kGreen) : (x < 32 ? kBlue : kWhite);
      std::uint8_t* p = &px[static_cast<std::size_t>((y * 64 + x) * 4)];
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = 255;
    }
  return Sprite::FromPixels(64, 64, std::move(px));
}

class TexturedDrawingTest : public rendertest::RenderFixture {
 protected:
  // Runs after the fixture's own constructor, so the camera already exists and is just moved here.
  TexturedDrawingTest() {
    // Low and to the side, looking far up the ground: depths differ threefold across it.
    const Vector3 eye{-1.5f, -10, -4};
    camera->transform().setPosition(eye);
    // The ground lies in the plane z = 0 and the eye at z = -4, so -z is up for this view. The aim
    // point (0, 1, 0) lands in the middle of the screen.
    camera->transform().setRotation(math::LookRotation(Vector3(0, 1, 0) - eye, {0, 0, -1}));
  }

  /// The colour drawn where world point p shows.
  Color At(Vector3 p) {
    // The projected point is in pixels with fractions; the casts cut it down to the pixel that
    // holds it. The point must lie in front of the camera and inside the view for the lookup to
    // mean anything.
    Vector3 s = camera->WorldToScreenPoint(p);
    return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }

  /// Expects each quadrant's colour close to the quadrant lines of a 4 x 4
  /// quad at the origin: a sheared mapping puts the lines elsewhere.
  void ExpectQuadrantsHold() {
    struct Case {
      Vector2 at;
      Color want;
    };
    // Positions are in half units and get halved below: 3.5 becomes 1.75, near the quad's edge at
    // 2, and 0.4 becomes 0.2. With 64 texels over 4 units, 0.2 is about 3 texels from a quadrant
    // line, so even a small shift of the line changes the colour found.
    const Case cases[] = {{{-0.4f, 0.4f}, kRed},   {{0.4f, 0.4f}, kGreen},  {{-0.4f, -0.4f}, kBlue},
                          {{0.4f, -0.4f}, kWhite}, {{-3.5f, 3.5f}, kRed},   {{3.5f, -3.5f}, kWhite},
                          {{-0.4f, 3.5f}, kRed},   {{0.4f, -3.5f}, kWhite}, {{3.5f, 0.4f}, kGreen},
                          {{-3.5f, -0.4f}, kBlue}};
    for (const Case& c : cases)
      EXPECT_TRUE(SameColor(At({c.at.x * 0.5f, c.at.y * 0.5f, 0}), c.want))
          << "at " << c.at.x * 0.5f << ", " << c.at.y * 0.5f;
  }
};

TEST_F(TexturedDrawingTest, SpriteOnTheTiltedGroundKeepsItsQuadrantLines) {
  GameObject& go = scene().CreateObject("Ground");
  auto& r = go.AddComponent<SpriteRenderer>();
  r.sprite = AssetRef<Sprite>(Quadrants());
  // Spans -2 to 2 on both axes, which is the quad that ExpectQuadrantsHold measures.
  r.size = {4, 4};
  Frames(1);
  ExpectQuadrantsHold();
}

TEST_F(TexturedDrawingTest, TexturedMeshOnTheTiltedGroundKeepsItsQuadrantLines) {
  GameObject& go = scene().CreateObject("Ground");
  Mesh& mesh = go.AddComponent<MeshFilter>().mesh();
  // Corners run from the top left: (-2, 2), (2, 2), (2, -2), (-2, -2). The UVs below follow the
  // same order, and v grows downwards, so (0, 0) puts the red quadrant at the top left as the
  // sprite does.
  mesh.SetVertices({{-2, 2, 0}, {2, 2, 0}, {2, -2, 0}, {-2, -2, 0}});
  // Both triangles share the edge from corner 0 to corner 2. Texture coordinates interpolated
  // without regard to depth would shear each half differently and bend the quadrant lines at that
  // edge.
  mesh.SetTriangles({0, 1, 2, 0, 2, 3});
  mesh.SetUVs({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
  auto& r = go.AddComponent<MeshRenderer>();
  r.material().SetTexture("_BaseMap", Quadrants());
  Frames(1);
  ExpectQuadrantsHold();
}

TEST_F(TexturedDrawingTest, GroundReachingBehindTheCameraDrawsThePartInFront) {
  // A ground far larger than the view, passing under and behind the camera:
  // its triangles are cut at the near plane, not dropped.
  std::vector<std::uint8_t> px(4 * 4 * 4, 0);
  // Sets the green and alpha bytes of each texel; red and blue keep the zero they were filled
  // with.
  for (std::size_t i = 0; i < px.size(); i += 4) px[i + 1] = 255, px[i + 3] = 255;
  auto green = Sprite::FromPixels(4, 4, std::move(px));
  GameObject& go = scene().CreateObject("Ground");
  auto& r = go.AddComponent<SpriteRenderer>();
  r.sprite = AssetRef<Sprite>(green);
  // Reaches 100 units each way from the origin. The eye stands at y = -10, so some 90 units of
  // ground lie behind it and the quad crosses the near plane.
  r.size = {200, 200};
  Frames(1);
  // Columns run from the left edge to the right one; rows go from the bottom edge up to the
  // middle, where the view meets the ground at (0, 1, 0). Dropping a whole triangle because one
  // corner is behind the camera would leave background at some of these points.
  for (int x : {5, 270, 535})
    for (int y : {5, 200, 480})
      EXPECT_TRUE(SameColor(Pixel(x, y), kGreen)) << "at " << x << ", " << y;
}

TEST_F(TexturedDrawingTest, TiledSpriteRepeatsItsImageFromTheObjectsOrigin) {
  GameObject& go = scene().CreateObject("Ground");
  auto& r = go.AddComponent<SpriteRenderer>();
  r.sprite = AssetRef<Sprite>(Quadrants());
  r.size = {8, 8};
  r.tileSize = {4, 4};  // four whole images, the origin at their shared corner
  Frames(1);
  // Each 4 x 4 tile holds the whole image: its top-left quarter is red, and so on.
  EXPECT_TRUE(SameColor(At({-3.f, 3.f, 0}), kRed));
  // The tile here covers x from -4 to 0 and y from 0 to 4. The point is 3 units from its left and
  // 1 from its top, so it falls in the green quarter. One image stretched over all 8 units would
  // show red here, and green at the next point.
  EXPECT_TRUE(SameColor(At({-1.f, 3.f, 0}), kGreen));
  EXPECT_TRUE(SameColor(At({1.f, 3.f, 0}), kRed));
  EXPECT_TRUE(SameColor(At({3.f, 1.f, 0}), kWhite));
  EXPECT_TRUE(SameColor(At({1.f, -1.f, 0}), kRed));
  EXPECT_TRUE(SameColor(At({-3.f, -3.f, 0}), kBlue));
}

TEST_F(TexturedDrawingTest, ImageAlphaBlendsOverWhatIsBehind) {
  GameObject& go = scene().CreateObject("Glass");
  auto& r = go.AddComponent<SpriteRenderer>();
  std::vector<std::uint8_t> px;
  // Alpha 128 of 255 is about 0.502, which gives the halves expected below.
  for (int i = 0; i < 4; ++i) px.insert(px.end(), {255, 0, 0, 128});
  r.sprite = AssetRef<Sprite>(Sprite::FromPixels(2, 2, px));
  r.size = {8, 8};
  Frames(1);
  // The middle lies on the quad's diagonal: pieces drawn twice would show there.
  for (Vector3 p : {Vector3(0, 0, 0), Vector3(1.3f, 2.1f, 0), Vector3(-2.2f, 0.7f, 0)}) {
    Color c = At(p);
    // One layer gives red near 0.5. A second layer on the same pixel would raise it to about 0.75
    // and cut the background's blue to a quarter, well outside the tolerance.
    EXPECT_NEAR(c.r, 0.5f, 0.02f) << p.x << ", " << p.y;
    EXPECT_NEAR(c.b, kBackground.b * 0.5f, 0.02f) << p.x << ", " << p.y;
  }
}

class SpriteImageTest : public rendertest::RenderFixture {};

// A drawing of 10 x 20 units: the upper half opaque red, the lower half blue at half opacity. The
// two halves let a test check orientation, scale and alpha at once.
constexpr const char* kSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="20" viewBox="0 0 10 20">)"
    R"(<rect width="10" height="10" fill="#ff0000"/><rect y="10" width="10" height="10" fill="#0000ff" fill-opacity="0.5"/></svg>)";

TEST_F(SpriteImageTest, AnImageDrawnMuchSmallerShowsTheMeanOfItsTexelsNotEveryFourthOne) {
  // Black and white columns, one texel wide, shrunk four times: read from
  // the full image each pixel is black or white; from the quarter-size
  // image, grey.
  std::vector<std::uint8_t> px(64 * 64 * 4);
  for (std::size_t i = 0; i < px.size(); i += 4) {
    // i / 4 is the texel's index. As the width of 64 is even, the parity is the same in every row
    // and the pattern forms columns; an odd width would turn it into a chequerboard.
    const std::uint8_t c = (i / 4) % 2 ? 255 : 0;
    px[i] = px[i + 1] = px[i + 2] = c;
    px[i + 3] = 255;
  }
  GameObject& go = scene().CreateObject("Small");
  auto& r = go.AddComponent<SpriteRenderer>();
  r.sprite = AssetRef<Sprite>(Sprite::FromPixels(64, 64, std::move(px)));
  // The height of the view at distance d is 2 * d * tan(fov / 2). Here d is 10, the distance from
  // the fixture's camera to the plane z = 0, and 960 is the screen height in pixels.
  const float unitsPerPixel = 2.f * 10.f * std::tan(camera->fieldOfView * 0.5f * math::kDeg2Rad) / 960.f;
  // 16 pixels a side for 64 texels makes 4 texels to a pixel: two black and two white columns,
  // whose mean is 0.5.
  r.size = Vector2(16.f * unitsPerPixel);
  Frames(1);
  // The sprite reaches 8 pixels either side of the centre (270, 480), so offsets up to 4 stay well
  // inside it, away from edges that could mix with the background.
  for (int dx = -4; dx <= 4; dx += 2) {
    const Color c = Pixel(270 + dx, 480);
    EXPECT_NEAR(c.r, 0.5f, 0.06f) << "at " << 270 + dx;
  }
}

TEST(SpriteVisiblePart, CoversEveryTexelThatShowsWithATexelOfMargin) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> shown;  // texels with some alpha, of 8 x 8
    Vector4 want;
  };
  // The wanted vector is the least u and v, then the greatest, counted from the top left. For the
  // block, x runs from 3 to 4: the margin gives 3 - 1 = 2 and 4 + 1 + 1 = 6, where the extra 1
  // reaches the far side of the last texel. At the image's border the margin is clamped to 0 or 1,
  // and an image with nothing to show gives all zeros.
  const Case cases[] = {
      {"a block inside", {{3, 4}, {4, 5}}, {2 / 8.f, 3 / 8.f, 6 / 8.f, 7 / 8.f}},
      {"touching the corners", {{0, 0}, {7, 7}}, {0, 0, 1, 1}},
      {"one texel on the right edge", {{7, 2}}, {6 / 8.f, 1 / 8.f, 1, 4 / 8.f}},
      {"nothing", {}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> px(8 * 8 * 4, 0);
    // Sets just the alpha byte, and to 1 of 255: the faintest texel must still count as shown.
    for (auto [x, y] : c.shown) px[static_cast<std::size_t>((y * 8 + x) * 4 + 3)] = 1;
    const Vector4 got = Sprite::FromPixels(8, 8, std::move(px))->visibleUV();
    // Exact comparison of floats holds here because eighths have exact binary values.
    EXPECT_EQ(got, c.want) << c.what;
  }
}

TEST_F(SpriteImageTest, SvgIsRasterisedAtTheSizeAsked) {
  assetsDir.Write("art/two.svg", kSvg);
  // Asks for four times the drawing's own 10 x 20; the other sprite file gives no size and must
  // fall back to those 10 x 20.
  assetsDir.Write("sprites/two.json", R"({"type": "Sprite", "texture": "art/two.svg", "size": [40, 80]})");
  assetsDir.Write("sprites/own.json", R"({"type": "Sprite", "texture": "art/two.svg"})");
  auto two = runtime().assets().Load<Sprite>("sprites/two.json");
  ASSERT_EQ(two->width(), 40);
  ASSERT_EQ(two->height(), 80);
  const auto& px = two->pixels();
  // The 40 is the row width of the sprite just loaded and must change along with the size asked
  // for above.
  auto pixel = [&](int x, int y) { return &px[static_cast<std::size_t>((y * 40 + x) * 4)]; };
  EXPECT_THAT(std::vector<int>(pixel(20, 20), pixel(20, 20) + 4), ::testing::ElementsAre(255, 0, 0, 255));
  // Half opacity is 127.5 of 255, so the range allows for rounding. Blue stays at 255, which shows
  // that the colour is stored without being multiplied by alpha.
  EXPECT_THAT(std::vector<int>(pixel(20, 60), pixel(20, 60) + 4),
              ::testing::ElementsAre(0, 0, 255, ::testing::AllOf(::testing::Ge(126), ::testing::Le(130))));
  auto own = runtime().assets().Load<Sprite>("sprites/own.json");
  EXPECT_EQ(own->width(), 10);
  EXPECT_EQ(own->height(), 20);
}

TEST_F(SpriteImageTest, ImageThatFailsToDecodeStopsTheLoadNamingTheFileAndTheReason) {
  struct Case {
    const char* image;
    const char* content;
  };
  // The drawing measured in inches has a small viewBox, so its size shows once units are
  // converted: at the CSS 96 pixels per inch, 60in is 5760, above the 4096 allowed.
  const Case cases[] = {
      {"art/broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"0\" height=\"0\"></svg>"},
      {"art/garbage.svg", "this is no drawing"},
      // Would take 40 GB at its own size: refused before the decoder allocates.
      {"art/huge.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"100000\"><rect "
                       "width=\"10\" height=\"10\"/></svg>"},
      {"art/huge-inches.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\" width=\"60in\" "
                              "height=\"1in\"></svg>"},
      {"art/garbage.png", "\x89PNG\r\n\x1a\n not really"},
      {"art/missing.png", nullptr},
  };
  for (const Case& c : cases) {
    // A null content means the image is never written, which makes the case of a missing file.
    if (c.content) assetsDir.Write(c.image, c.content);
    // The case's index names its sprite file, so each case loads a path of its own.
    std::string file = std::string("sprites/") + std::to_string(&c - cases) + ".json";
    assetsDir.Write(file, std::string(R"({"type": "Sprite", "texture": ")") + c.image + "\"}");
    try {
      runtime().assets().Load<Sprite>(file);
      ADD_FAILURE() << c.image << " loaded";
    } catch (const AssetLoadException& e) {
      // The error names the sprite's JSON file and the field inside it, while the image's path
      // appears in the message.
      EXPECT_EQ(e.file(), file);
      EXPECT_EQ(e.pointer(), "/texture");
      EXPECT_FALSE(e.reason().empty());
      EXPECT_THAT(e.what(), ::testing::HasSubstr(c.image));
      // The word "huge" in the image's name is what selects this check; a new oversized case needs
      // it to have the limit tested.
      if (std::string(c.image).find("huge") != std::string::npos) {
        EXPECT_THAT(e.what(), ::testing::HasSubstr("at most 4096 a side"));
      }
    }
  }
}

TEST_F(SpriteImageTest, SizeIsRefusedForAPng) {
  std::string path = assetsDir.str() + "/art/one.png";
  // SavePng writes by plain path rather than through assetsDir, so the folder is made first.
  std::filesystem::create_directories(assetsDir.path() / "art");
  PixelImage img;
  img.width = img.height = 1;
  img.pixels = {Color{1, 0, 0, 1}};
  img.SavePng(path);
  // Loading the same file without a size comes first, so the refusal below must come from the size
  // and not from an unreadable image.
  EXPECT_EQ(Sprite::LoadImage(path)->width(), 1);
  EXPECT_THROW(Sprite::LoadImage(path, 4, 4), AssetLoadException);
}

}  // namespace
