/*
 * Turns marked-up text into one image and draws that image as two triangles. Size and Emit both
 * start from Image, which returns the renderer's own image when text, colour and atlas are as
 * before, then looks in a map shared by all renderers, and rasterises as a last resort. Rasterise
 * splits the text into runs, measures them, and blends glyphs and sprites into a pixel buffer that
 * becomes a Sprite. Size converts that image's pixels into local units, and Emit places the
 * resulting quad with the object's matrix.
 */
#include "engine/render/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unordered_map>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {

/// The font at the raster size, opened once for the process (the font
/// system counts its users, so the render system's own use is not disturbed).
TTF_Font* RasterFont() {
  // A throw inside the initialiser leaves the static unset, so the next call tries to open the
  // font again.
  static TTF_Font* font = [] {
    if (TTF_Init() != 0)
      throw SystemException(std::string("cannot start the font system: ") + TTF_GetError());
    static const char* const kFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                         "/usr/share/fonts/TTF/DejaVuSans.ttf"};
    for (const char* path : kFonts)
      if (TTF_Font* f = TTF_OpenFont(path, TextRenderer::kPixelsPerEm)) return f;
    // The reason is copied before the font system is released; it is that of the last path tried.
    // TTF_Quit balances the TTF_Init above, so repeated failures do not raise the user count.
    std::string reason = TTF_GetError();
    TTF_Quit();
    throw SystemException("cannot open the DejaVu Sans font (package fonts-dejavu-core): " + reason);
  }();
  return font;
}

// Pixel buffer of w × h, four bytes each (red, green, blue, alpha), rows top first, alpha not
// multiplied into the colour.
struct Rgba {
  int w = 0, h = 0;
  std::vector<std::uint8_t> px;
  /// Straight-alpha "over" of one colour with coverage `a` (0 to 1).
  void Blend(int x, int y, float r, float g, float b, float a) {
    // Clips whatever falls outside the image. Leaving at zero coverage also keeps `oa` above 0,
    // which the division in `mix` needs.
    if (x < 0 || y < 0 || x >= w || y >= h || a <= 0.f) return;
    std::uint8_t* d =
        &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4];
    float da = d[3] / 255.f, oa = a + da * (1 - a);
    auto mix = [&](std::uint8_t dc, float sc) {
      // Dividing by `oa` keeps the colour straight: red 1 at coverage 0.5 over an empty pixel
      // gives oa 0.5 and 0.5 / 0.5 = 1, so edges do not darken.
      float v = (sc * a + dc / 255.f * da * (1 - a)) / oa;
      return static_cast<std::uint8_t>(math::Clamp01(v) * 255.f + 0.5f);
    };
    d[0] = mix(d[0], r);
    d[1] = mix(d[1], g);
    d[2] = mix(d[2], b);
    d[3] = static_cast<std::uint8_t>(math::Clamp01(oa) * 255.f + 0.5f);
  }
};

// Draws one run with its top left at (x0, y0). The glyphs are rendered white and only their alpha
// is read, as coverage; the colour comes in while blending.
void BlitGlyphs(Rgba& out, TTF_Font* font, const std::string& text, int x0, int y0, Color c) {
  SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!s) throw SystemException(std::string("cannot draw a text: ") + TTF_GetError());
  // RGBA32 means the bytes lie in the order R, G, B, A on either endianness, so `row[x * 4 + 3]`
  // is the alpha.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) throw SystemException(std::string("cannot convert a text image: ") + SDL_GetError());
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are stepped by `pitch`, since a surface may pad them beyond w * 4 bytes.
    const auto* row =
        static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
    for (int x = 0; x < rgba->w; ++x) out.Blend(x0 + x, y0 + y, c.r, c.g, c.b, row[x * 4 + 3] / 255.f * c.a);
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
}

/// Nearest-neighbour copy of a sprite over a square of `side` pixels.
void BlitSprite(Rgba& out, const Sprite& sprite, int x0, int y0, int side) {
  if (sprite.width() <= 0 || side <= 0) return;
  const auto& p = sprite.pixels();
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // Scales by integer division: with a sprite 32 wide and side 64, x = 63 reads column 31. A
      // sprite that is not square is stretched to the square.
      int sx = std::min(sprite.width() - 1, x * sprite.width() / side);
      int sy = std::min(sprite.height() - 1, y * sprite.height() / side);
      const std::uint8_t* s = &p[(static_cast<std::size_t>(sy) * static_cast<std::size_t>(sprite.width()) +
                                  static_cast<std::size_t>(sx)) *
                                 4];
      out.Blend(x0 + x, y0 + y, s[0] / 255.f, s[1] / 255.f, s[2] / 255.f, s[3] / 255.f);
    }
}

// Works in two passes, because centring a line needs the width of the widest one before anything
// is drawn.
std::shared_ptr<Sprite> Rasterise(const std::string& text, Color color, const ui::SpriteAtlas* atlas) {
  TTF_Font* font = RasterFont();
  struct Piece {
    const ui::TextRun* run;
    int width;
  };
  // Each Piece points into `runs`, so the vector must stay alive and unchanged until drawing ends.
  auto runs = ui::ParseRichText(text);
  // There is at least one line, and two breaks in a row leave an empty one that still takes a full
  // line height.
  std::vector<std::vector<Piece>> lines(1);
  const int em = TextRenderer::kPixelsPerEm;
  for (const ui::TextRun& run : runs) {
    if (run.lineBreak) {
      lines.emplace_back();
      continue;
    }
    // An inline sprite is one em wide; text takes its measured width, or 0 when measuring fails.
    int w = em;
    if (run.spriteIndex < 0) {
      int h = 0;
      if (TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) w = 0;
    }
    lines.back().push_back({&run, w});
  }
  const int lineHeight = TTF_FontHeight(font);
  // Starts at 1 so that the image is never zero pixels wide.
  int width = 1;
  for (const auto& line : lines) {
    int lw = 0;
    for (const Piece& p : line) lw += p.width;
    width = std::max(width, lw);
  }
  Rgba out;
  out.w = width;
  out.h = lineHeight * static_cast<int>(lines.size());
  out.px.assign(static_cast<std::size_t>(out.w) * static_cast<std::size_t>(out.h) * 4, 0);
  for (std::size_t li = 0; li < lines.size(); ++li) {
    int lw = 0;
    for (const Piece& p : lines[li]) lw += p.width;
    // Centres the line: 60 pixels in an image 100 wide start at x = 20.
    int x = (width - lw) / 2;
    int y = lineHeight * static_cast<int>(li);  // rows run top first
    for (const Piece& p : lines[li]) {
      // Sprites are centred in the line's height: at 74 pixels a 64-pixel sprite sits 5 pixels
      // down.
      if (p.run->spriteIndex >= 0) {
        if (atlas && static_cast<std::size_t>(p.run->spriteIndex) < atlas->sprites.size())
          if (const Sprite* s = atlas->sprites[static_cast<std::size_t>(p.run->spriteIndex)].get())
            BlitSprite(out, *s, x, y + (lineHeight - em) / 2, em);
      } else if (!p.run->text.empty()) {
        // A tag's alpha is multiplied by the renderer's, so 0.5 in both gives 0.25 and fading
        // `color` fades tagged text too.
        Color c = p.run->color
                      ? Color(p.run->color->r, p.run->color->g, p.run->color->b, p.run->color->a * color.a)
                      : color;
        BlitGlyphs(out, font, p.run->text, x, y, c);
      }
      // Advances even if no sprite was drawn, which leaves the blank square.
      x += p.width;
    }
  }
  return Sprite::FromPixels(out.w, out.h, std::move(out.px));
}

/// Images by what they show, shared by every text renderer, so texts that
/// come back (a price on each level) reuse one image and its texture.
std::unordered_map<std::string, std::shared_ptr<Sprite>>& Images() {
  static std::unordered_map<std::string, std::shared_ptr<Sprite>> images;
  return images;
}

}  // namespace

// The returned pointer stays good while `image_` holds that image, so a later call after a change
// of text or colour can end it.
const Sprite* TextRenderer::Image() const {
  char tint[64];
  // Colours count to three decimals, so 0.5001 and 0.5004 share an image; the atlas counts by
  // address.
  std::snprintf(tint, sizeof tint, "|%.3f,%.3f,%.3f,%.3f|%p", color.r, color.g, color.b, color.a,
                static_cast<const void*>(spriteAtlas.get()));
  // The key compared in place: a text drawn as it was builds nothing.
  const std::size_t textLength = text.size();
  if (image_ && imageKey_.size() == textLength + std::strlen(tint) &&
      imageKey_.compare(0, textLength, text) == 0 &&
      imageKey_.compare(textLength, std::string::npos, tint) == 0)
    return image_.get();  // made for this text, which shows something
  if (ui::VisibleCharacterCount(text) == 0) return nullptr;
  std::string key = text + tint;
  auto& images = Images();
  auto it = images.find(key);
  if (it == images.end()) {
    // Clearing drops the map's share only; renderers keep their current images through `image_`.
    if (images.size() >= 256) images.clear();  // texts that keep changing: stay bounded
    // Rasterise runs before anything is stored, so if it throws, the map and `image_` are as they
    // were.
    it = images.emplace(key, Rasterise(text, color, spriteAtlas.get())).first;
  }
  image_ = it->second;
  imageKey_ = std::move(key);
  return image_.get();
}

Vector2 TextRenderer::Size() const {
  const Sprite* image = Image();
  if (!image) return {0, 0};
  // With fontSize 2, an image 128 pixels wide is 128 * 2 / 64 = 4 units wide.
  float unit = fontSize / static_cast<float>(kPixelsPerEm);
  return {static_cast<float>(image->width()) * unit, static_cast<float>(image->height()) * unit};
}

void TextRenderer::Emit(DrawList& list) const {
  const Sprite* image = Image();
  if (!image) return;
  list.texture = image;
  Vector2 size = Size();
  Matrix4x4 m = transform().localToWorldMatrix();
  float hx = size.x * 0.5f, hy = size.y * 0.5f;
  // Corners run clockwise from the top left, matching `uvs`, where v = 0 is the image's top row.
  Vector3 corners[4] = {Vector3(m * Vector4(-hx, hy, 0, 1)), Vector3(m * Vector4(hx, hy, 0, 1)),
                        Vector3(m * Vector4(hx, -hy, 0, 1)), Vector3(m * Vector4(-hx, -hy, 0, 1))};
  const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // `color` is already in the pixels, so the vertices carry the material tint alone; adding it
  // here would apply it twice.
  Color c = MaterialTint();
  const Color cs[3] = {c, c, c};
  list.AddTriangle({corners[0], corners[1], corners[2]}, cs, {uvs[0], uvs[1], uvs[2]});
  list.AddTriangle({corners[0], corners[2], corners[3]}, cs, {uvs[0], uvs[2], uvs[3]});
}

// The cached image needs no reset when a field changes here: Image compares its key on every call.
void TextRenderer::Visit(FieldVisitor& v) {
  Renderer::Visit(v);
  Field(v, "text", text);
  Field(v, "fontSize", fontSize);
  Field(v, "color", color);
  Field(v, "spriteAtlas", spriteAtlas);
}

}  // namespace engine
