#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "engine/render/WindowImpl.h"

namespace engine {

namespace {

Uint8 ToByte(float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.f + 0.5f); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

struct DrawItem {
  int order;
  float depth;
  int index;
  const Renderer* renderer;
};

}  // namespace

struct RenderSystem::Impl final : Canvas2D {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen only; owned with the renderer
  int w = 0, h = 0;
  std::unordered_map<std::uint64_t, SDL_Texture*> textures;
  std::vector<DrawItem> items;
  Window* window = nullptr;
  std::vector<SDL_Vertex> sdlVertices;
  std::vector<soft::Vertex> softVertices;
  DrawList list;
  struct Overlay {
    std::int64_t id;
    std::function<void(Canvas2D&)> draw;
  };
  std::vector<Overlay> overlays;
  std::vector<Overlay> overlaySnapshot;
  std::int64_t nextOverlay = 0;
  std::vector<std::string> screenshotRequests;
  std::vector<SDL_Vertex> vignetteVertices;
  std::vector<int> vignetteIndices;

  // The leading draws of a frame that repeat the last frame's exactly (the
  // grounds under a camera at rest) leave the same pixels: those are kept
  // and copied in instead of drawn again. Offscreen only.
  struct KeptDraw {
    std::uint64_t texture;  // sprite id, 0 for none
    const Sprite* sprite;   // as this frame's draw names it
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    bool Same(const DrawList& l) const {
      return texture == (l.texture ? l.texture->id() : 0) && vertices.size() == l.vertices.size() &&
             indices == l.indices &&
             (vertices.empty() ||
              std::memcmp(vertices.data(), l.vertices.data(), vertices.size() * sizeof(DrawVertex)) == 0);
    }
  };
  struct Backdrop {
    std::uint32_t background = 0;
    std::vector<KeptDraw> draws;       // the kept draws, in order
    std::vector<std::uint8_t> pixels;  // the target after them; empty while learning
    std::vector<KeptDraw> last;        // the last frame's draws, while learning
    int misses = 0, waited = 0;        // frames learnt nothing from; frames since the last try
  } backdrop;
  DrawList keptList;
  std::uint32_t clearColor = 0;  // the frame's background, packed
  std::uint32_t Background() const { return clearColor; }

  // Text: one font per pixel size, one white texture per (size, text), tinted when drawn.
  std::unordered_map<int, TTF_Font*> fonts;
  struct TextImage {
    SDL_Texture* texture;
    int width, height;
    std::vector<std::uint8_t> rgba;  // for the offscreen loops
  };
  std::unordered_map<std::string, TextImage> textTextures;

  ~Impl() override {
    for (auto& [key, t] : textTextures) SDL_DestroyTexture(t.texture);
    for (auto& [size, f] : fonts) TTF_CloseFont(f);
    if (!fonts.empty()) TTF_Quit();
    for (auto& [id, t] : textures) SDL_DestroyTexture(t);
    if (surface) {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
  }

  int width() const override { return w; }
  int height() const override { return h; }

  SDL_Texture* TextureOf(const Sprite& sprite) {
    if (auto it = textures.find(sprite.id()); it != textures.end()) return it->second;
    SDL_Texture* t =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sprite.width(), sprite.height());
    if (!t) throw SystemException(std::string("cannot create a texture for a sprite: ") + SDL_GetError());
    SDL_UpdateTexture(t, nullptr, sprite.pixels().data(), sprite.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    textures.emplace(sprite.id(), t);
    return t;
  }

  /// The offscreen surface when drawing goes straight to it, SDL's queue
  /// drawn first so the order holds. SDL's software path blends textured
  /// triangles and rectangles pixel by pixel through generic code; these
  /// loops do the axis-aligned ones several times faster.
  bool Direct(soft::Pixels& out, bool coversAll = false) {
    if (!surface || SDL_GetRenderTarget(renderer)) return false;
    SDL_RenderFlush(renderer);
    out = {static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
    // The frame's clear waits for the first drawing, which may cover it all (a kept backdrop).
    if (clearPending && !coversAll) soft::Clear(out, clearWith);
    clearPending = false;
    return true;
  }
  bool clearPending = false;
  soft::Rgba clearWith{0, 0, 0, 255};

  static soft::Rgba ToRgba(Color c) {
    SDL_Color s = ToSdl(c);
    return {s.r, s.g, s.b, s.a};
  }

  std::unordered_map<std::uint64_t, bool> opaqueSprites;

  soft::Texels TexelsOf(const Sprite& sprite) {
    auto it = opaqueSprites.find(sprite.id());
    if (it == opaqueSprites.end())
      it = opaqueSprites
               .emplace(sprite.id(), soft::Opaque(sprite.pixels().data(), sprite.pixels().size() / 4))
               .first;
    return {sprite.pixels().data(), sprite.width(), sprite.height(), it->second};
  }

  // Each sprite drawn by triangles at half size, a quarter, ... down to 4 texels a side.
  struct SmallerImages {
    std::vector<std::vector<std::uint8_t>> pixels;
    std::vector<soft::Texels> levels;
  };
  std::unordered_map<std::uint64_t, SmallerImages> smallerImages;

  soft::Texels TexelsWithSmaller(const Sprite& sprite) {
    soft::Texels t = TexelsOf(sprite);
    auto it = smallerImages.find(sprite.id());
    if (it == smallerImages.end()) {
      if (smallerImages.size() >= 256) smallerImages.clear();  // a bound: texts come and go
      SmallerImages made;
      soft::Texels from = t;
      while (from.width >= 8 && from.height >= 8 && made.levels.size() < 6) {
        int w = 0, h = 0;
        made.pixels.push_back(soft::HalfSize(from, w, h));
        from = {made.pixels.back().data(), w, h, t.opaque};
        made.levels.push_back(from);
      }
      it = smallerImages.emplace(sprite.id(), std::move(made)).first;
    }
    t.smaller = it->second.levels.data();
    t.smallerCount = static_cast<int>(it->second.levels.size());
    return t;
  }

  // Opaque textures drawn under one opaque tint (the grounds in their zone
  // colours) are tinted once and then copied, not multiplied every pixel.
  struct TintKey {
    std::uint64_t sprite;
    std::uint32_t tint;
    bool operator==(const TintKey&) const = default;
  };
  struct TintKeyHash {
    std::size_t operator()(const TintKey& k) const { return std::hash<std::uint64_t>()(k.sprite * 31 + k.tint); }
  };
  std::unordered_map<TintKey, std::vector<std::uint8_t>, TintKeyHash> tintedSprites;

  const std::uint8_t* TintedPixels(const Sprite& sprite, soft::Rgba tint) {
    const TintKey key{sprite.id(), std::uint32_t(tint.r) << 16 | std::uint32_t(tint.g) << 8 | tint.b};
    auto it = tintedSprites.find(key);
    if (it != tintedSprites.end()) return it->second.data();
    if (tintedSprites.size() >= 64) tintedSprites.clear();  // a bound, not a policy: worlds use a handful
    std::vector<std::uint8_t> px(sprite.pixels());
    auto mul = [](unsigned x, unsigned a) {
      unsigned t = x * a + 128;
      return static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
    };
    for (std::size_t i = 0; i < px.size(); i += 4) {
      px[i] = mul(px[i], tint.r);
      px[i + 1] = mul(px[i + 1], tint.g);
      px[i + 2] = mul(px[i + 2], tint.b);
    }
    return tintedSprites.emplace(key, std::move(px)).first->second.data();
  }

  SDL_FRect ToSdlRect(const Rect& r) const {
    return {r.min.x, static_cast<float>(h) - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y};
  }

  void FillRect(const Rect& rect, Color color) override {
    if (soft::Pixels px; Direct(px)) {
      const float fh = static_cast<float>(h);
      soft::FillRect(px, rect.min.x, fh - rect.max.y, rect.max.x, fh - rect.min.y, ToRgba(color));
      return;
    }
    SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_FRect r = ToSdlRect(rect);
    SDL_RenderFillRectF(renderer, &r);
  }

  void DrawSprite(const Rect& rect, const Sprite& sprite, Color tint) override {
    if (sprite.width() <= 0 || sprite.height() <= 0) return;
    if (soft::Pixels px; Direct(px)) {
      // Only the part of the image that shows: clear margins cost as much as the rest.
      const Vector4 shown = sprite.visibleUV();
      if (shown.z <= shown.x || shown.w <= shown.y) return;
      const float fh = static_cast<float>(h), left = rect.min.x, top = fh - rect.max.y;
      const float w = rect.max.x - rect.min.x, hgt = rect.max.y - rect.min.y;
      soft::BlitRect(px, left + shown.x * w, top + shown.y * hgt, left + shown.z * w, top + shown.w * hgt,
                     TexelsOf(sprite), shown.x, shown.y, shown.z, shown.w, ToRgba(tint));
      return;
    }
    SDL_Texture* t = TextureOf(sprite);
    SDL_Color c = ToSdl(tint);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_FRect r = ToSdlRect(rect);
    SDL_RenderCopyF(renderer, t, nullptr, &r);
    SDL_SetTextureColorMod(t, 255, 255, 255);
    SDL_SetTextureAlphaMod(t, 255);
  }

  void DrawSpriteRegion(const Rect& rect, const Sprite& sprite, const Rect& source, Color tint) override {
    if (sprite.width() <= 0 || sprite.height() <= 0) return;
    SDL_Color c = ToSdl(tint);
    const float iw = 1.f / static_cast<float>(sprite.width()), ih = 1.f / static_cast<float>(sprite.height());
    const float left = rect.min.x, right = rect.max.x;
    const float top = static_cast<float>(h) - rect.max.y, bottom = static_cast<float>(h) - rect.min.y;
    const float u0 = source.min.x * iw, u1 = source.max.x * iw, v0 = source.min.y * ih,
                v1 = source.max.y * ih;
    if (soft::Pixels px; Direct(px)) {
      soft::BlitRect(px, left, top, right, bottom, TexelsOf(sprite), u0, v0, u1, v1, ToRgba(tint));
      return;
    }
    SDL_Texture* t = TextureOf(sprite);
    const SDL_Vertex quad[4] = {{{left, top}, c, {u0, v0}},
                                {{right, top}, c, {u1, v0}},
                                {{right, bottom}, c, {u1, v1}},
                                {{left, bottom}, c, {u0, v1}}};
    static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, t, quad, 4, kQuad, 6);
  }

  TTF_Font* FontOf(float pixelSize) {
    int size = std::max(1, static_cast<int>(pixelSize + 0.5f));
    if (auto it = fonts.find(size); it != fonts.end()) return it->second;
    if (fonts.empty() && TTF_Init() != 0) throw SystemException(std::string("cannot start the font system: ") + TTF_GetError());
    static const char* const kFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                         "/usr/share/fonts/TTF/DejaVuSans.ttf"};
    TTF_Font* font = nullptr;
    for (const char* path : kFonts)
      if ((font = TTF_OpenFont(path, size))) break;
    if (!font) {
      if (fonts.empty()) TTF_Quit();
      throw SystemException(std::string("cannot open the DejaVu Sans font (package fonts-dejavu-core): ") + TTF_GetError());
    }
    fonts.emplace(size, font);
    return font;
  }

  Vector2 MeasureText(std::string_view utf8, float pixelSize) override {
    if (utf8.empty()) return {0, static_cast<float>(TTF_FontHeight(FontOf(pixelSize)))};
    int tw = 0, th = 0;
    std::string text(utf8);
    TTF_SizeUTF8(FontOf(pixelSize), text.c_str(), &tw, &th);
    return {static_cast<float>(tw), static_cast<float>(th)};
  }

  void DrawText(Vector2 bottomLeft, std::string_view utf8, float pixelSize, Color color) override {
    if (utf8.empty()) return;
    TTF_Font* font = FontOf(pixelSize);
    std::string key = std::to_string(static_cast<int>(pixelSize + 0.5f)) + "|" + std::string(utf8);
    TextImage* image = nullptr;
    if (auto it = textTextures.find(key); it != textTextures.end()) {
      image = &it->second;
    } else {
      if (textTextures.size() > 512) {  // texts change: keep the cache bounded
        for (auto& [k, tex] : textTextures) SDL_DestroyTexture(tex.texture);
        textTextures.clear();
      }
      std::string text(utf8);
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
      if (!s) throw SystemException(std::string("cannot draw a text: ") + TTF_GetError());
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
      SDL_FreeSurface(s);
      if (!t || !rgba) {
        SDL_FreeSurface(rgba);
        if (t) SDL_DestroyTexture(t);
        throw SystemException(std::string("cannot create a text texture: ") + SDL_GetError());
      }
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      TextImage made{t, rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w) * rgba->h * 4)};
      for (int y = 0; y < rgba->h; ++y)
        std::copy_n(static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch,
                    rgba->w * 4, made.rgba.data() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
      SDL_FreeSurface(rgba);
      image = &textTextures.emplace(std::move(key), std::move(made)).first->second;
    }
    const int tw = image->width, th = image->height;
    SDL_FRect r = ToSdlRect({bottomLeft, bottomLeft + Vector2(static_cast<float>(tw), static_cast<float>(th))});
    if (soft::Pixels px; Direct(px)) {
      soft::BlitRect(px, r.x, r.y, r.x + r.w, r.y + r.h, {image->rgba.data(), tw, th}, 0, 0, 1, 1, ToRgba(color));
      return;
    }
    SDL_Texture* t = image->texture;
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopyF(renderer, t, nullptr, &r);
  }

  /// Every enabled renderer on an active object of the camera's layers,
  /// lower `sortingOrder` first, then far before near.
  void DrawScene(const Camera& cam, int width, int height, bool keepBackdrop = false) {
    list.Begin(cam, width, height);
    const RenderPipelineSettings* settings = RenderPipelineSettings::Current();
    list.shadowDistance = settings ? settings->shadowDistance : RenderPipelineSettings().shadowDistance;
    // The offscreen loops map textures in perspective and repeat them; SDL's need them cut.
    list.backendMapsTextures = surface && !SDL_GetRenderTarget(renderer);
    items.clear();
    const auto& all = Renderer::all();
    for (std::size_t i = 0; i < all.size(); ++i) {
      const Renderer* r = all[i];
      if (!r->isActiveAndEnabled()) continue;
      int layer = r->gameObject().layer();
      if (layer < 0 || layer > 31 || !(cam.cullingMask & (1u << layer))) continue;
      items.push_back({r->sortingOrder, list.Depth(r->SortPoint()), static_cast<int>(i), r});
    }
    std::sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
      if (a.order != b.order) return a.order < b.order;
      if (a.depth != b.depth) return a.depth > b.depth;
      return a.index < b.index;
    });
    BackdropMatch match(*this, keepBackdrop && list.backendMapsTextures);
    for (const DrawItem& item : items) {
      Runtime::Guard(item.renderer, "Render", [&] {
        list.Reset();
        item.renderer->Emit(list);
        if (!match.Skip(list)) Submit(list);
      });
    }
    match.End();
  }

  /// Follows a frame's draws against the kept backdrop: draws that repeat
  /// it are held back until the first that does not, where the kept pixels
  /// (or, when only some repeated, those draws) are put down first. While
  /// learning, the leading draws that repeat the last frame's become the
  /// backdrop, and the target after them its pixels.
  struct BackdropMatch {
    Impl& im;
    bool on;
    bool matching;
    std::size_t matched = 0;
    std::vector<KeptDraw> seen;  // this frame's draws, while learning

    BackdropMatch(Impl& impl, bool enabled) : im(impl), on(enabled), matching(on) {
      if (!on) return;
      Backdrop& b = im.backdrop;
      if (b.background != im.Background()) b = Backdrop{im.Background(), {}, {}, {}, 0, 0};
      // While nothing repeats (a camera on the move), copying every draw each
      // frame to learn from costs more than it wins: try every eighth frame.
      if (Learning() && b.misses >= 3 && ++b.waited < 8) {
        on = matching = false;
        return;
      }
      b.waited = 0;
      if (Learning()) b.draws.swap(b.last);  // matched against the last frame learnt from
    }

    bool Learning() const { return im.backdrop.pixels.empty(); }

    /// Whether `l` is held back, as the backdrop's next draw.
    bool Skip(const DrawList& l) {
      if (!on) return false;
      Backdrop& b = im.backdrop;
      if (matching && matched < b.draws.size() && b.draws[matched].Same(l)) {
        b.draws[matched].sprite = l.texture;
        ++matched;
        if (Learning()) seen.push_back(Copy(l));
        return true;
      }
      if (matching) Diverge();
      if (on && Learning()) seen.push_back(Copy(l));
      return false;
    }

    void End() {
      if (!on) return;
      if (matching) Diverge();
      if (!on || !Learning()) return;
      im.backdrop.last.swap(seen);
      ++im.backdrop.misses;
    }

   private:
    static KeptDraw Copy(const DrawList& l) { return {l.texture ? l.texture->id() : 0, l.texture, l.vertices, l.indices}; }

    void Diverge() {
      matching = false;
      Backdrop& b = im.backdrop;
      soft::Pixels px{};
      const bool restore = !Learning() && matched == b.draws.size() &&
                           b.pixels.size() == static_cast<std::size_t>(im.surface->pitch) * static_cast<std::size_t>(im.surface->h);
      im.Direct(px, restore);
      const std::size_t bytes = static_cast<std::size_t>(px.pitch) * static_cast<std::size_t>(px.height);
      if (restore) {
        std::memcpy(px.data, b.pixels.data(), bytes);
        on = false;
        return;
      }
      // The held-back draws, from the kept lists (the same as this frame's).
      DrawList& l = im.keptList;
      for (std::size_t k = 0; k < matched; ++k) {
        l.vertices = b.draws[k].vertices;
        l.indices = b.draws[k].indices;
        l.texture = b.draws[k].sprite;
        im.Submit(l);
      }
      if (Learning()) {
        if (matched == 0) return;  // nothing repeated: go on learning
        b.draws.resize(matched);
        b.pixels.assign(px.data, px.data + bytes);
        b.last.clear();
        b.misses = 0;
        on = false;
        return;
      }
      // The backdrop changed: learn again, from this frame's draws.
      seen.assign(std::make_move_iterator(b.draws.begin()),
                  std::make_move_iterator(b.draws.begin() + static_cast<std::ptrdiff_t>(matched)));
      b.draws.clear();
      b.pixels.clear();
      b.misses = 0;
    }
  };

  /// A vignette as a grid whose vertex alphas follow `VignetteStrength`;
  /// SDL blends between them, so a coarse grid looks smooth.
  void DrawVignette(const Vignette& vignette) {
    if (!(vignette.intensity > 0.f) || !(vignette.color.a > 0.f)) return;
    constexpr int kCells = 16, kRow = kCells + 1;
    if (vignetteIndices.empty()) {
      vignetteIndices.reserve(kCells * kCells * 6);
      for (int j = 0; j < kCells; ++j)
        for (int i = 0; i < kCells; ++i) {
          int a = j * kRow + i, b = a + 1, c = a + kRow, d = c + 1;
          vignetteIndices.insert(vignetteIndices.end(), {a, b, c, b, d, c});
        }
      vignetteVertices.reserve(kRow * kRow);
    }
    vignetteVertices.clear();
    for (int j = 0; j < kRow; ++j)
      for (int i = 0; i < kRow; ++i) {
        float u = static_cast<float>(i) / kCells, v = static_cast<float>(j) / kCells;
        Color c = vignette.color;
        c.a = VignetteStrength(vignette, u, v);
        vignetteVertices.push_back({{u * static_cast<float>(w), (1.f - v) * static_cast<float>(h)}, ToSdl(c), {0, 0}});
      }
    if (soft::Pixels px; Direct(px)) {
      softVertices.clear();
      for (const SDL_Vertex& v : vignetteVertices)
        softVertices.push_back({v.position.x, v.position.y, {v.color.r, v.color.g, v.color.b, v.color.a}, 0, 0});
      soft::DrawTriangles(px, softVertices.data(), static_cast<int>(softVertices.size()), vignetteIndices.data(),
                          static_cast<int>(vignetteIndices.size()), nullptr);
      return;
    }
    SDL_RenderGeometry(renderer, nullptr, vignetteVertices.data(), static_cast<int>(vignetteVertices.size()),
                       vignetteIndices.data(), static_cast<int>(vignetteIndices.size()));
  }

  void Submit(const engine::DrawList& l) {
    if (l.indices.empty()) return;
    if (soft::Pixels px; Direct(px)) {
      softVertices.clear();
      for (const DrawVertex& v : l.vertices)
        softVertices.push_back({v.position.x, v.position.y, ToRgba(v.color), v.uv.x, v.uv.y, v.q});
      soft::Texels tex{};
      const bool textured = l.texture && l.texture->width() > 0;
      if (textured) tex = TexelsWithSmaller(*l.texture);
      if (textured && tex.opaque && !softVertices.empty()) {
        const soft::Rgba c = softVertices[0].color;
        bool one = c.a == 255 && !(c.r == 255 && c.g == 255 && c.b == 255);
        for (const soft::Vertex& v : softVertices)
          one = one && v.color.r == c.r && v.color.g == c.g && v.color.b == c.b && v.color.a == 255;
        if (one) {
          tex.data = TintedPixels(*l.texture, c);
          tex.smaller = nullptr, tex.smallerCount = 0;  // the smaller images are not tinted
          for (soft::Vertex& v : softVertices) v.color = {255, 255, 255, 255};
        }
      }
      soft::DrawTriangles(px, softVertices.data(), static_cast<int>(softVertices.size()), l.indices.data(),
                          static_cast<int>(l.indices.size()), textured ? &tex : nullptr);
      return;
    }
    sdlVertices.clear();
    for (const DrawVertex& v : l.vertices)
      sdlVertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_Texture* t = l.texture && l.texture->width() > 0 ? TextureOf(*l.texture) : nullptr;
    SDL_RenderGeometry(renderer, t, sdlVertices.data(), static_cast<int>(sdlVertices.size()), l.indices.data(),
                       static_cast<int>(l.indices.size()));
  }
};

RenderSystem::RenderSystem(Window& window) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = window.impl().renderer;
  impl_->window = &window;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh) != 0)
    throw SystemException(std::string("cannot read the window's size: ") + SDL_GetError());
  PixelRect area = window.drawingArea();
  width_ = area.width;
  height_ = area.height;
  impl_->w = width_;
  impl_->h = height_;
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  Screen::SetSize(width_, height_);
  previous_ = current_;
  current_ = this;
}

RenderSystem::RenderSystem(int width, int height) : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
  if (width <= 0 || height <= 0)
    throw ArgumentOutOfRangeException("offscreen size " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is not positive");
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!impl_->surface) throw SystemException(std::string("cannot create the offscreen surface: ") + SDL_GetError());
  impl_->renderer = SDL_CreateSoftwareRenderer(impl_->surface);
  if (!impl_->renderer) {
    std::string reason = SDL_GetError();
    SDL_FreeSurface(impl_->surface);
    impl_->surface = nullptr;
    throw SystemException("cannot create the offscreen renderer: " + reason);
  }
  impl_->w = width;
  impl_->h = height;
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  Screen::SetSize(width, height);
  previous_ = current_;
  current_ = this;
}

RenderSystem::~RenderSystem() {
  if (current_ == this) current_ = previous_;
}

void RenderSystem::Render() {
  Impl& im = *impl_;
  const Camera* cam = Camera::main();
  SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::Black());
  if (im.window) {
    // The window may have been resized: draw into the centred area of its
    // aspect, with black bars beside it, and let the screen be that area.
    PixelRect area = im.window->drawingArea();
    width_ = im.w = std::max(area.width, 1);
    height_ = im.h = std::max(area.height, 1);
    SDL_RenderSetViewport(im.renderer, nullptr);
    SDL_SetRenderDrawColor(im.renderer, 0, 0, 0, 255);
    SDL_RenderClear(im.renderer);
    SDL_Rect viewport{area.x, area.y, width_, height_};
    SDL_RenderSetViewport(im.renderer, &viewport);
    SDL_SetRenderDrawColor(im.renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(im.renderer, nullptr);
  } else if (im.surface) {
    // Our own clear, when drawing starts: SDL's of a software surface takes
    // longer than drawing the ground.
    SDL_RenderFlush(im.renderer);
    im.clearPending = true;
    im.clearWith = {bg.r, bg.g, bg.b, 255};
  } else {
    SDL_SetRenderDrawColor(im.renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(im.renderer);
  }
  Screen::SetSize(width_, height_);
  im.clearColor = std::uint32_t(bg.r) << 16 | std::uint32_t(bg.g) << 8 | bg.b;

  if (cam) {
    im.DrawScene(*cam, width_, height_, true);
    if (const PostProcessProfile* profile = cam->postProcessProfile.get(); profile && profile->vignette)
      im.DrawVignette(*profile->vignette);
  }

  // An overlay may add or remove overlays; this frame runs the ones present at its start.
  im.overlaySnapshot.assign(im.overlays.begin(), im.overlays.end());
  for (auto& o : im.overlaySnapshot) Runtime::Guard(nullptr, "Overlay", [&] { o.draw(im); });
  im.overlaySnapshot.clear();
  if (soft::Pixels px; im.clearPending) im.Direct(px);  // nothing drew: the clear alone
  SDL_RenderPresent(im.renderer);

  std::vector<std::string> requests;
  requests.swap(im.screenshotRequests);
  for (const std::string& path : requests) {
    try {
      SaveScreenshot(path);
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  }
}

void RenderSystem::RequestScreenshot(std::string path) { impl_->screenshotRequests.push_back(std::move(path)); }

PixelImage RenderSystem::RenderCamera(const Camera& camera, int width, int height, Color background) {
  if (width <= 0 || height <= 0)
    throw ArgumentOutOfRangeException("capture size " + std::to_string(width) + " x " + std::to_string(height) +
                                      " is not positive");
  Impl& im = *impl_;
  SDL_Texture* target = SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!target) throw SystemException(std::string("cannot create a capture target: ") + SDL_GetError());
  SDL_Texture* previousTarget = SDL_GetRenderTarget(im.renderer);
  std::string error;
  PixelImage image;
  if (SDL_SetRenderTarget(im.renderer, target) != 0) {
    error = SDL_GetError();
  } else {
    // Clear without blending so the background keeps its own alpha.
    SDL_Color bg = ToSdl(background);
    SDL_SetRenderDrawBlendMode(im.renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(im.renderer, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(im.renderer);
    SDL_SetRenderDrawBlendMode(im.renderer, SDL_BLENDMODE_BLEND);
    im.DrawScene(camera, width, height);
    std::vector<Uint8> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    if (SDL_RenderReadPixels(im.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) != 0) {
      error = SDL_GetError();
    } else {
      image.width = width;
      image.height = height;
      image.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
          const Uint8* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
          image.at(x, y) = {p[0] / 255.f, p[1] / 255.f, p[2] / 255.f, p[3] / 255.f};
        }
    }
  }
  SDL_SetRenderTarget(im.renderer, previousTarget);
  SDL_DestroyTexture(target);
  if (!error.empty()) throw SystemException("cannot capture the camera: " + error);
  return image;
}

namespace {

/// Encodes `surface` as PNG in memory, then writes the file and checks every
/// step (a full disk shows only at the write or the close, which SDL's file
/// output does not report). Returns the error, empty when written.
std::string WritePng(SDL_Surface* surface, const std::string& path) {
  std::vector<std::uint8_t> bytes;
  SDL_RWops* sink = SDL_AllocRW();
  if (!sink) return SDL_GetError();
  sink->hidden.unknown.data1 = &bytes;
  sink->size = [](SDL_RWops*) -> Sint64 { return -1; };
  sink->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  sink->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  sink->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
    auto* out = static_cast<std::vector<std::uint8_t>*>(rw->hidden.unknown.data1);
    const auto* from = static_cast<const std::uint8_t*>(data);
    out->insert(out->end(), from, from + size * count);
    return count;
  };
  sink->close = [](SDL_RWops* rw) -> int {
    SDL_FreeRW(rw);
    return 0;
  };
  if (IMG_SavePNG_RW(surface, sink, 1) != 0 || bytes.empty()) return IMG_GetError();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return std::strerror(errno);
  const bool written =
      std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
  const int error = errno;
  const bool closed = std::fclose(file) == 0;
  if (!written || !closed) return std::strerror(written ? errno : error);
  return {};
}

}  // namespace

void PixelImage::SavePng(const std::string& path) const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) throw SystemException("cannot save " + path + ": " + SDL_GetError());
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(height - 1 - y) * s->pitch;
    for (int x = 0; x < width; ++x) {
      SDL_Color c = ToSdl(at(x, y));
      Uint8* p = row + x * 4;
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
      p[3] = c.a;
    }
  }
  std::string error = WritePng(s, path);
  SDL_FreeSurface(s);
  if (!error.empty()) throw SystemException("cannot save " + path + ": " + error);
}

rx::Disposable RenderSystem::AddOverlay(std::function<void(Canvas2D&)> draw) {
  std::int64_t id = impl_->nextOverlay++;
  impl_->overlays.push_back({id, std::move(draw)});
  Impl* im = impl_.get();
  return rx::Disposable::Create(
      [im, id] { std::erase_if(im->overlays, [id](const Impl::Overlay& o) { return o.id == id; }); });
}

Color RenderSystem::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw ArgumentOutOfRangeException("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                      ") is outside the " + std::to_string(width_) + " x " +
                                      std::to_string(height_) + " target");
  SDL_Rect r{x, height_ - 1 - y, 1, 1};
  Uint8 px[4] = {0, 0, 0, 0};
  if (SDL_RenderReadPixels(impl_->renderer, &r, SDL_PIXELFORMAT_RGBA32, px, 4) != 0)
    throw SystemException(std::string("cannot read the frame: ") + SDL_GetError());
  return {px[0] / 255.f, px[1] / 255.f, px[2] / 255.f, px[3] / 255.f};
}

void RenderSystem::SaveScreenshot(const std::string& path) const {
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
  if (!shot) throw SystemException("cannot save the screenshot " + path + ": " + SDL_GetError());
  std::string error;
  if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
    error = SDL_GetError();
  else
    error = WritePng(shot, path);
  SDL_FreeSurface(shot);
  if (!error.empty()) throw SystemException("cannot save the screenshot " + path + ": " + error);
}

}  // namespace engine
