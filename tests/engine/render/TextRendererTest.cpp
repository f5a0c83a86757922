#include <algorithm>
#include <memory>

#include "RenderFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/SpriteAtlas.h"

using namespace engine;

namespace {

constexpr Color kRed{1, 0, 0, 1};

/// The smallest screen box holding every pixel that passes `match`; empty
/// (min > max) when none does.
struct Box {
  int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1;
  int count = 0;
  bool empty() const { return count == 0; }
  float cx() const { return (minX + maxX) * 0.5f; }
  float cy() const { return (minY + maxY) * 0.5f; }
};

class TextRendererTest : public rendertest::RenderFixture {
 protected:
  TextRenderer& Label(Vector3 at, std::string text, float fontSize = 1) {
    GameObject& go = scene().CreateObject("Label");
    go.transform().setPosition(at);
    auto& r = go.AddComponent<TextRenderer>();
    r.text = std::move(text);
    r.fontSize = fontSize;
    r.color = kRed;
    return r;
  }

  /// Renders the frame through the camera and boxes the matching pixels.
  template <class Match>
  Box Find(Match match) const {
    PixelImage image = target->RenderCamera(*camera, target->width(), target->height(), kBackground);
    Box b;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        if (!match(image.at(x, y))) continue;
        b.minX = std::min(b.minX, x), b.maxX = std::max(b.maxX, x);
        b.minY = std::min(b.minY, y), b.maxY = std::max(b.maxY, y);
        ++b.count;
      }
    return b;
  }
  static bool Reddish(Color c) { return c.r > 0.5f && c.b < 0.5f && c.g < 0.5f; }
  static bool Greenish(Color c) { return c.g > 0.5f && c.r < 0.5f && c.b < 0.5f; }
};

TEST_F(TextRendererTest, TextShowsAtItsProjectedPlaceAndSize) {
  TextRenderer& label = Label({2, 3, 0}, "808", 1.5f);
  Box b = Find(Reddish);
  ASSERT_FALSE(b.empty());
  // Centred on the object's projected point (glyph bearings aside), inside the projected quad.
  Vector3 centre = camera->WorldToScreenPoint({2, 3, 0});
  EXPECT_NEAR(b.cx(), centre.x, 8);
  EXPECT_NEAR(b.cy(), centre.y, 8);
  Vector2 size = label.Size();
  Vector3 lo = camera->WorldToScreenPoint({2 - size.x / 2, 3 - size.y / 2, 0});
  Vector3 hi = camera->WorldToScreenPoint({2 + size.x / 2, 3 + size.y / 2, 0});
  EXPECT_GE(b.minX, lo.x - 1);
  EXPECT_LE(b.maxX, hi.x + 1);
  EXPECT_GE(b.minY, lo.y - 1);
  EXPECT_LE(b.maxY, hi.y + 1);
  // Three digits fill most of the quad's width; the glyphs are taller than half the em.
  EXPECT_GT(b.maxX - b.minX, (hi.x - lo.x) * 0.8f);
  float pixelsPerUnit = (hi.y - lo.y) / size.y;
  EXPECT_GT(b.maxY - b.minY, 0.5f * 1.5f * pixelsPerUnit);
}

TEST_F(TextRendererTest, FartherTextIsSmallerAndALongerTextWider) {
  TextRenderer& label = Label({0, 0, 0}, "88");
  Box nearBox = Find(Reddish);
  label.transform().setPosition({0, 0, 10});
  Box farBox = Find(Reddish);
  ASSERT_FALSE(nearBox.empty());
  ASSERT_FALSE(farBox.empty());
  // Twice as far from the camera: half the size on screen.
  EXPECT_NEAR(static_cast<float>(farBox.maxX - farBox.minX), (nearBox.maxX - nearBox.minX) * 0.5f, 3);
  label.transform().setPosition({0, 0, 0});
  label.text = "8888";
  Box longer = Find(Reddish);
  float ratio =
      static_cast<float>(longer.maxX - longer.minX) / static_cast<float>(nearBox.maxX - nearBox.minX);
  EXPECT_GT(ratio, 1.9f);
  EXPECT_LT(ratio, 2.2f);
}

TEST_F(TextRendererTest, InlineSpriteSitsBeforeTheNumberAndMarkupIsNotShown) {
  auto atlas = std::make_shared<ui::SpriteAtlas>();
  atlas->sprites.emplace_back(Sprite::FromPixels(1, 1, {0, 255, 0, 255}));
  TextRenderer& label = Label({0, 0, 0}, "<sprite index=0> 12");
  label.spriteAtlas = AssetRef<ui::SpriteAtlas>(atlas);
  Box icon = Find(Greenish);
  Box digits = Find(Reddish);
  ASSERT_FALSE(icon.empty());
  ASSERT_FALSE(digits.empty());
  EXPECT_LT(icon.maxX, digits.minX);
  EXPECT_NEAR(icon.cy(), digits.cy(), 6);
  // The tag's characters are not drawn: only "12" (two digits) beside the icon.
  Vector3 centre = camera->WorldToScreenPoint({0, 0, 0});
  EXPECT_NEAR((icon.minX + digits.maxX) * 0.5f, centre.x, 6);
}

TEST_F(TextRendererTest, EmptyOrHiddenTextDrawsNothing) {
  TextRenderer& label = Label({0, 0, 0}, "");
  EXPECT_TRUE(Find(Reddish).empty());
  EXPECT_EQ(label.Size(), Vector2(0, 0));
  label.text = "<color=#FF0000>7</color>";
  EXPECT_FALSE(Find(Reddish).empty());
  label.gameObject().SetActive(false);
  EXPECT_TRUE(Find(Reddish).empty());
}

}  // namespace
