// What the UI draws: sliced images keep their corners at any size, fills
// cut their sprite, tiles repeat, and inline sprites show inside texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "../render/RenderFixture.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"

using namespace engine;
using rendertest::SameColor;

namespace {

const Color kCorner[4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {1, 1, 0, 1}, {1, 0, 1, 1}};  // bl, br, tl, tr
const Color kEdge{0, 1, 1, 1};
const Color kMiddle{1, 1, 1, 1};

/// A 64 x 64 sprite with a 16 px border: four corner colours, one edge
/// colour, a white middle.
std::shared_ptr<Sprite> NineColours() {
  std::vector<std::uint8_t> px(64 * 64 * 4);
  for (int row = 0; row < 64; ++row)
    for (int x = 0; x < 64; ++x) {
      bool left = x < 16, right = x >= 48, top = row < 16, bottom = row >= 48;
      Color c = (left || right) && (top || bottom) ? kCorner[(top ? 2 : 0) + (right ? 1 : 0)]
                : left || right || top || bottom   ? kEdge
                                                   : kMiddle;
      std::uint8_t* p = &px[(static_cast<std::size_t>(row) * 64 + static_cast<std::size_t>(x)) * 4];
      p[0] = static_cast<std::uint8_t>(c.r * 255);
      p[1] = static_cast<std::uint8_t>(c.g * 255);
      p[2] = static_cast<std::uint8_t>(c.b * 255);
      p[3] = 255;
    }
  auto s = Sprite::FromPixels(64, 64, std::move(px));
  s->setBorder({16, 16, 16, 16});
  return s;
}

class UiRendererTest : public rendertest::RenderFixture {
 protected:
  UiRendererTest() {
    canvas = &scene().CreateObject("Canvas", nullptr, true);
    canvas->AddComponent<ui::Canvas>();
    ui = std::make_unique<ui::UiRenderer>(*target);
  }
  /// An element at (x, y) canvas units, w x h; the canvas is 1080 x 1920 units
  /// over 540 x 960 pixels.
  GameObject& Element(float x, float y, float w, float h) {
    auto& go = scene().CreateObject("Element", &canvas->transform(), true);
    auto& rt = static_cast<RectTransform&>(go.transform());
    rt.anchorMin = rt.anchorMax = {0, 0};
    rt.pivot = {0, 0};
    rt.sizeDelta = {w, h};
    rt.setAnchoredPosition({x, y});
    return go;
  }

  GameObject* canvas = nullptr;
  std::unique_ptr<ui::UiRenderer> ui;
};

TEST_F(UiRendererTest, CanvasesDrawBySortingOrderThenHierarchyAndNestedOnesWithTheirRoot) {
  // The fixture's canvas (order 0) comes first in the hierarchy; each canvas
  // holds one image named after it.
  auto canvasWith = [&](const char* name, int order, Transform* parent) {
    GameObject& go = scene().CreateObject(name, parent, true);
    go.AddComponent<ui::Canvas>().sortingOrder = order;
    scene().CreateObject(name, &go.transform(), true).AddComponent<ui::Image>();
    return &go;
  };
  scene().CreateObject("fixture", &canvas->transform(), true).AddComponent<ui::Image>();
  GameObject* late = canvasWith("late", 0, nullptr);
  canvasWith("under", -1, nullptr);
  canvasWith("nested", -5, &canvas->transform());  // not a root: drawn inside its root's tree
  GameObject* off = canvasWith("off", -9, nullptr);
  off->SetActive(false);
  auto names = [] {
    std::vector<std::string> out;
    for (ui::Graphic* g : ui::EventSystem::GraphicsInDrawOrder()) out.push_back(g->gameObject().name());
    return out;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"under", "fixture", "nested", "late"}));
  late->transform().SetSiblingIndex(0);  // before the fixture's canvas now
  off->SetActive(true);
  EXPECT_EQ(names(), (std::vector<std::string>{"off", "under", "late", "fixture", "nested"}));
}

TEST_F(UiRendererTest, SlicedImageKeepsItsCornersAtAnySize) {
  auto sprite = NineColours();
  ui::Image& wide = Element(100, 100, 800, 200).AddComponent<ui::Image>();  // pixels 50..450 x 50..150
  wide.sprite = AssetRef<Sprite>(sprite);
  wide.type = ui::Image::Type::Sliced;
  Frames(1);
  // A 16 px border is 16 canvas units, 8 pixels here, whatever the size.
  EXPECT_TRUE(SameColor(Pixel(53, 53), kCorner[0]));
  EXPECT_TRUE(SameColor(Pixel(446, 53), kCorner[1]));
  EXPECT_TRUE(SameColor(Pixel(53, 146), kCorner[2]));
  EXPECT_TRUE(SameColor(Pixel(446, 146), kCorner[3]));
  EXPECT_TRUE(SameColor(Pixel(61, 100), kMiddle));  // just past the left border
  EXPECT_TRUE(SameColor(Pixel(55, 100), kEdge));
  EXPECT_TRUE(SameColor(Pixel(250, 55), kEdge));
  EXPECT_TRUE(SameColor(Pixel(250, 100), kMiddle));

  // Stretched, the same image spreads its corners over a quarter each.
  wide.type = ui::Image::Type::Simple;
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(100, 60), kCorner[0]));

  // Smaller than its two borders, the corners shrink to share the space.
  wide.type = ui::Image::Type::Sliced;
  static_cast<RectTransform&>(wide.transform()).sizeDelta = {20, 200};  // 10 pixels wide
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(51, 52), kCorner[0]));
  EXPECT_TRUE(SameColor(Pixel(58, 52), kCorner[1]));
}

TEST_F(UiRendererTest, FilledSlicedImageCutsFromTheRightAndTiledImageRepeats) {
  auto sprite = NineColours();
  ui::Image& bar = Element(100, 100, 800, 200).AddComponent<ui::Image>();
  bar.sprite = AssetRef<Sprite>(sprite);
  bar.type = ui::Image::Type::Filled;
  bar.fillAmount = 0.5f;
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(53, 53), kCorner[0]));  // the left cap whole
  EXPECT_TRUE(SameColor(Pixel(240, 55), kEdge));
  EXPECT_TRUE(SameColor(Pixel(260, 55), kBackground));  // cut, no right cap drawn
  EXPECT_TRUE(SameColor(Pixel(446, 53), kBackground));

  bar.type = ui::Image::Type::Tiled;  // 64-unit tiles: 32 pixels
  Frames(1);
  for (int tile = 0; tile < 3; ++tile) EXPECT_TRUE(SameColor(Pixel(52 + 32 * tile, 52), kCorner[0])) << tile;
  EXPECT_TRUE(SameColor(Pixel(52 + 32 * 12, 52), kCorner[0]));
  EXPECT_TRUE(SameColor(Pixel(451, 100), kBackground));  // clipped to the element
}

TEST_F(UiRendererTest, InlineSpriteShowsInItsTextWhereTheMarkupStands) {
  auto red = Sprite::FromPixels(2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255});
  auto atlas = std::make_shared<ui::SpriteAtlas>();
  atlas->sprites.resize(2);
  atlas->sprites[1] = AssetRef<Sprite>(red);
  ui::Text& text = Element(0, 800, 1080, 200).AddComponent<ui::Text>();
  text.fontSize = 80;  // 40 pixels
  text.alignment = ui::Text::Alignment::Left;
  text.color = Color(0, 0, 0, 1);
  text.text = "<sprite index=1> 12";
  text.spriteAtlas = AssetRef<ui::SpriteAtlas>(atlas);
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(20, 450), {1, 0, 0, 1})) << "the sprite is missing";

  // Without an atlas the sprite leaves its square blank; the digits stay.
  text.spriteAtlas = AssetRef<ui::SpriteAtlas>();
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(20, 450), kBackground));
  text.spriteAtlas = AssetRef<ui::SpriteAtlas>(atlas);
  text.text = "12 <sprite index=1>";
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(20, 450), kBackground));
  int red_seen = 0;
  for (int x = 40; x < 140; ++x) red_seen += SameColor(Pixel(x, 450), {1, 0, 0, 1}) ? 1 : 0;
  EXPECT_GT(red_seen, 30) << "the sprite follows the digits";
}

TEST_F(UiRendererTest, SpriteFilesThatCannotBeUsedStopTheLoadNamingFileAndReason) {
  assetsDir.Write("art/broken.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='0' height='0'></svg>");
  assetsDir.Write("art/text.svg", "not an image at all");
  assetsDir.Write(
      "art/ok.svg",
      "<svg xmlns='http://www.w3.org/2000/svg' width='32' height='16'><rect width='32' height='16' "
      "fill='#FF0000'/></svg>");
  assetsDir.Write("sprites/broken.json", R"({"type": "Sprite", "texture": "art/broken.svg"})");
  assetsDir.Write("sprites/text.json", R"({"type": "Sprite", "texture": "art/text.svg"})");
  assetsDir.Write("sprites/wide.json",
                  R"({"type": "Sprite", "texture": "art/ok.svg", "border": [20, 0, 20, 0]})");
  assetsDir.Write("sprites/negative.json",
                  R"({"type": "Sprite", "texture": "art/ok.svg", "border": [-1, 0, 0, 0]})");
  struct Case {
    const char* file;
    const char* named;
    const char* pointer;
    const char* inReason;  // the image that failed, or what is wrong
  };
  for (const Case& c :
       {Case{"sprites/broken.json", "sprites/broken.json", "/texture", "art/broken.svg"},
        Case{"sprites/text.json", "sprites/text.json", "/texture", "art/text.svg"},
        Case{"sprites/wide.json", "sprites/wide.json", "/border", ""},
        Case{"sprites/negative.json", "sprites/negative.json", "/border", ""}}) {
    try {
      runtime().assets().Load<Sprite>(c.file);
      ADD_FAILURE() << c.file << " loaded";
    } catch (const AssetLoadException& e) {
      EXPECT_EQ(e.file(), c.named) << e.what();
      EXPECT_EQ(e.pointer(), c.pointer) << e.what();
      EXPECT_FALSE(e.reason().empty());
      EXPECT_NE(e.reason().find(c.inReason), std::string::npos) << e.what();
    }
  }
  assetsDir.Write("sprites/ok.json",
                  R"({"type": "Sprite", "texture": "art/ok.svg", "border": [8, 2, 6, 4]})");
  auto ok = runtime().assets().Load<Sprite>("sprites/ok.json");
  EXPECT_EQ(ok->width(), 32);  // rasterised at the size the file gives
  EXPECT_EQ(ok->height(), 16);
  EXPECT_EQ(ok->border(), Vector4(8, 2, 6, 4));
}

}  // namespace

namespace {

/// A surface that keeps what the UI asks of it.
struct RecordingCanvas final : Canvas2D {
  int measured = 0;
  struct Drawn {
    std::string text;
    Vector2 at;
    float alpha;
  };
  std::vector<Drawn> texts;
  int width() const override { return 540; }
  int height() const override { return 960; }
  void FillRect(const Rect&, Color) override {}
  void DrawSprite(const Rect&, const Sprite&, Color) override {}
  void DrawSpriteRegion(const Rect&, const Sprite&, const Rect&, Color) override {}
  Vector2 MeasureText(std::string_view utf8, float pixelSize) override {
    ++measured;
    return {static_cast<float>(utf8.size()) * pixelSize * 0.5f, pixelSize};
  }
  void DrawText(Vector2 bottomLeft, std::string_view utf8, float, Color color) override {
    texts.push_back({std::string(utf8), bottomLeft, color.a});
  }
};

}  // namespace

// A text is parsed and measured when it, its visible count or its size
// changes, not every frame; the groups above it fade it, nested ones
// multiplied, however the tree is walked.
TEST_F(UiRendererTest, TextsAreMeasuredOnceUntilTheyChangeAndGroupsFadeThemDownTheTree) {
  canvas->AddComponent<ui::CanvasGroup>().alpha = 0.5f;
  GameObject& panel = Element(100, 100, 600, 400);
  panel.AddComponent<ui::CanvasGroup>().alpha = 0.5f;
  auto& off = panel.AddComponent<ui::CanvasGroup>();
  off.alpha = 0.f;
  off.setEnabled(false);  // a disabled group fades nothing
  auto& tr = static_cast<RectTransform&>(panel.transform());
  GameObject& label = scene().CreateObject("Label", &tr, true);
  auto& text = label.AddComponent<ui::Text>();
  text.text = "<color=#FF0000>12</color> coins\nnext";
  Frames(1);

  RecordingCanvas c;
  ui::UiRenderer::Draw(c);
  const int first = c.measured;
  EXPECT_GT(first, 0);
  const auto drawn = c.texts;
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[1].text, " coins");
  for (const auto& d : drawn) EXPECT_FLOAT_EQ(d.alpha, 0.25f);

  c.texts.clear();
  ui::UiRenderer::Draw(c);
  EXPECT_EQ(c.measured, first);  // the same text at the same size: nothing measured again
  ASSERT_EQ(c.texts.size(), drawn.size());
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    EXPECT_EQ(c.texts[i].text, drawn[i].text);
    EXPECT_EQ(c.texts[i].at, drawn[i].at);
  }

  text.text = "13 coins";
  c.texts.clear();
  ui::UiRenderer::Draw(c);
  EXPECT_GT(c.measured, first);
  ASSERT_EQ(c.texts.size(), 1u);
  EXPECT_EQ(c.texts[0].text, "13 coins");

  const int before = c.measured;
  tr.setLocalScale({0.5f, 0.5f, 1});  // a scale transition: the pixel size changes
  ui::UiRenderer::Draw(c);
  EXPECT_GT(c.measured, before);
}
