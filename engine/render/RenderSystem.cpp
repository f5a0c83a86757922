#include "engine/render/RenderSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/log/Log.h"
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
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Clamps first, so values outside [0, 1] saturate instead of wrapping; adding 0.5 rounds to
// nearest: 0.5 gives 127.5 + 0.5 = 128.
Uint8 ToByte(float v) { return static_cast<Uint8>(math::Clamp01(v) * 255.f + 0.5f); }
SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Sort keys are copied here once per pass, so the comparison makes no virtual SortPoint() calls.
// The renderer is a raw pointer and must stay alive until the pass ends.
struct DrawItem {
  int order;
  float depth;
  // Position in Renderer::all(), the last tie-break: std::sort is not stable, and without it equal
  // items could swap places between frames and flicker.
  int index;
  const Renderer* renderer;
};

/// The offscreen loops' work of a frame, queued as it is asked for and then
/// drawn in horizontal bands, one a thread: every band runs every step in
/// order over its own rows, so each pixel comes out as a drawing on one
/// thread leaves it. What a step reads (texels, the kept backdrop) stays as
/// it is until the queue is drawn.
class BandedDrawing {
 public:
  BandedDrawing() = default;
  ~BandedDrawing() { StopThreads(); }
  BandedDrawing(const BandedDrawing&) = delete;
  BandedDrawing& operator=(const BandedDrawing&) = delete;

  bool empty() const { return steps_.empty(); }

  void SetMaxThreads(int threads) {
    Draw();  // what is queued is drawn as it was asked for
    maxThreads_ = std::max(1, threads);
    if (static_cast<int>(threads_.size()) + 1 > maxThreads_) StopThreads();
  }

  void Clear(const soft::Pixels& px, soft::Rgba color) {
    Step& s = Add(px);
    s.kind = Kind::Clear;
    s.color = color;
  }
  void FillRect(const soft::Pixels& px, float left, float top, float right, float bottom, soft::Rgba color) {
    Step& s = Add(px);
    s.kind = Kind::Fill;
    s.rect[0] = left, s.rect[1] = top, s.rect[2] = right, s.rect[3] = bottom;
    s.color = color;
  }
  void BlitRect(const soft::Pixels& px, float left, float top, float right, float bottom,
                const soft::Texels& src, float u0, float v0, float u1, float v1, soft::Rgba tint) {
    Step& s = Add(px);
    s.kind = Kind::Blit;
    s.rect[0] = left, s.rect[1] = top, s.rect[2] = right, s.rect[3] = bottom;
    s.uv[0] = u0, s.uv[1] = v0, s.uv[2] = u1, s.uv[3] = v1;
    s.texels = src;
    s.color = tint;
  }
  void DrawTriangles(const soft::Pixels& px, const soft::Vertex* vertices, int vertexCount,
                     const int* indices, int indexCount, const soft::Texels* texture) {
    Step& s = Add(px);
    s.kind = Kind::Triangles;
    s.first = vertices_.size();
    s.count = static_cast<std::size_t>(vertexCount);
    s.firstIndex = indices_.size();
    s.indexCount = static_cast<std::size_t>(indexCount);
    s.textured = texture != nullptr;
    if (texture) s.texels = *texture;
    vertices_.insert(vertices_.end(), vertices, vertices + vertexCount);
    indices_.insert(indices_.end(), indices, indices + indexCount);
  }
  /// The target's rows set from `from` (a kept copy of the whole target).
  void Restore(const soft::Pixels& px, const std::uint8_t* from) {
    Step& s = Add(px);
    s.kind = Kind::Restore;
    s.bytes = const_cast<std::uint8_t*>(from);
  }
  /// The target's rows as they stand at this step copied into `into` (sized by the caller).
  void Capture(const soft::Pixels& px, std::uint8_t* into) {
    Step& s = Add(px);
    s.kind = Kind::Capture;
    s.bytes = into;
  }

  /// Draws what is queued, band by band, and empties the queue. A target
  /// under about a million pixels (540 x 960) is drawn on this thread: waking
  /// the others would cost more CPU than they save.
  void Draw() {
    if (steps_.empty()) return;
    const soft::Pixels& target = steps_.front().px;
    const bool banded = static_cast<long>(target.width) * target.height >= kBandedPixels;
    if (banded && threads_.empty()) {  // started with the first large target
      const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
      const int workers = std::min(static_cast<int>(cores), maxThreads_) - 1;
      for (int i = 0; i < workers; ++i) threads_.emplace_back([this, i, from = round_] { Work(i + 1, from); });
    }
    covers_.resize(threads_.size() + 1);
    if (!banded || threads_.empty()) {
      DrawBand(0, 1);
    } else {
      {
        std::lock_guard<std::mutex> lock(mutex_);
        ++round_;
        pending_ = static_cast<int>(threads_.size());
      }
      wake_.notify_all();
      DrawBand(0, static_cast<int>(threads_.size()) + 1);
      std::unique_lock<std::mutex> lock(mutex_);
      done_.wait(lock, [this] { return pending_ == 0; });
    }
    steps_.clear();
    vertices_.clear();
    indices_.clear();
  }

 private:
  static constexpr long kBandedPixels = 1'000'000;
  enum class Kind : std::uint8_t { Clear, Fill, Blit, Triangles, Restore, Capture };
  struct Step {
    Kind kind;
    soft::Pixels px;
    soft::Rgba color;
    float rect[4];
    float uv[4];
    soft::Texels texels;
    bool textured;
    std::size_t first, count, firstIndex, indexCount;
    std::uint8_t* bytes;
  };

  Step& Add(const soft::Pixels& px) {
    steps_.emplace_back();
    steps_.back().px = px;
    return steps_.back();
  }

  void DrawBand(int band, int bands) {
    for (std::size_t k = 0; k < steps_.size(); ++k) {
      const Step& s = steps_[k];
      soft::Pixels px = s.px;
      px.rowBegin = px.height * band / bands;
      px.rowEnd = px.height * (band + 1) / bands;
      const std::size_t rowBytes = static_cast<std::size_t>(px.pitch);
      const std::size_t at = static_cast<std::size_t>(px.rowBegin) * rowBytes;
      const std::size_t size = static_cast<std::size_t>(px.rowEnd - px.rowBegin) * rowBytes;
      switch (s.kind) {
        case Kind::Clear:
          ClearUncovered(k, px, covers_[static_cast<std::size_t>(band)]);
          break;
        case Kind::Fill:
          soft::FillRect(px, s.rect[0], s.rect[1], s.rect[2], s.rect[3], s.color);
          break;
        case Kind::Blit:
          soft::BlitRect(px, s.rect[0], s.rect[1], s.rect[2], s.rect[3], s.texels, s.uv[0], s.uv[1], s.uv[2],
                         s.uv[3], s.color);
          break;
        case Kind::Triangles:
          soft::DrawTriangles(px, vertices_.data() + s.first, static_cast<int>(s.count),
                              indices_.data() + s.firstIndex, static_cast<int>(s.indexCount),
                              s.textured ? &s.texels : nullptr);
          break;
        case Kind::Restore:
          std::memcpy(px.data + at, s.bytes + at, size);
          break;
        case Kind::Capture:
          std::memcpy(s.bytes + at, px.data + at, size);
          break;
      }
    }
  }

  void StopThreads() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_) t.join();
    threads_.clear();
    stop_ = false;
  }

  /// Step k's clear, leaving what later steps set whatever lies under it
  /// (an opaque ground): they come before anything reads the target.
  void ClearUncovered(std::size_t k, const soft::Pixels& px, soft::RowCover& cover) {
    cover.Reset(px);
    for (std::size_t i = k + 1; i < steps_.size(); ++i) {
      const Step& s = steps_[i];
      if (s.kind == Kind::Capture || s.kind == Kind::Restore || s.kind == Kind::Clear) break;
      if (s.kind == Kind::Triangles && s.textured && s.px.data == px.data)
        cover.AddTriangles(px, vertices_.data() + s.first, static_cast<int>(s.count),
                           indices_.data() + s.firstIndex, static_cast<int>(s.indexCount), &s.texels);
    }
    cover.ClearRest(px, steps_[k].color);
  }

  /// A worker's loop: its band of each round after `seen`.
  void Work(int band, std::uint64_t seen) {
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(mutex_);
        wake_.wait(lock, [&] { return stop_ || round_ != seen; });
        if (stop_) return;
        seen = round_;
      }
      DrawBand(band, static_cast<int>(threads_.size()) + 1);
      {
        std::lock_guard<std::mutex> lock(mutex_);
        if (--pending_ == 0) done_.notify_one();
      }
    }
  }

  std::vector<Step> steps_;
  std::vector<soft::Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::thread> threads_;
  std::vector<soft::RowCover> covers_;  // a band's
  int maxThreads_ = 4;
  std::mutex mutex_;
  std::condition_variable wake_, done_;
  std::uint64_t round_ = 0;
  int pending_ = 0;
  bool stop_ = false;
};

}  // namespace

struct RenderSystem::Impl final : Canvas2D {
  BandedDrawing bands;
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen, or a window drawn on the CPU; owned with the renderer
  // A window whose renderer draws on the CPU all the same (no GPU): the
  // frame is drawn by the engine's loops into `surface` and shown through
  // one streaming texture, which costs a fraction of the GL rasteriser's work.
  SDL_Renderer* windowRenderer = nullptr;
  SDL_Texture* stream = nullptr;
  bool sdlOnly = false;  // offscreen through SDL's renderer, as a window with a GPU draws
  // Size of the frame's drawing area, used to flip y. It must follow the outer width_ and height_,
  // which Render() updates together with it.
  int w = 0, h = 0;
  // Keyed by sprite id and kept until destruction, so a sprite's pixels must not change under the
  // same id once it has been drawn.
  std::unordered_map<std::uint64_t, SDL_Texture*> textures;
  std::vector<DrawItem> items;
  Window* window = nullptr;
  // Scratch space kept for its capacity. Submit and DrawVignette overwrite the vertex buffers, so
  // their contents hold only within one call.
  std::vector<SDL_Vertex> sdlVertices;
  std::vector<soft::Vertex> softVertices;
  DrawList list;
  struct Overlay {
    std::int64_t id;
    std::function<void(Canvas2D&)> draw;
  };
  std::vector<Overlay> overlays;
  // Copies of the functions, not references: an overlay that removes itself while running would
  // otherwise destroy the function being executed.
  std::vector<Overlay> overlaySnapshot;
  std::int64_t nextOverlay = 0;
  std::vector<std::string> screenshotRequests;
  std::vector<SDL_Vertex> vignetteVertices;
  std::vector<int> vignetteIndices;

  // The leading draws of a frame that repeat the last frame's exactly (the
  // grounds under a camera at rest) leave the same pixels: those are kept
  // and copied in instead of drawn again. Offscreen only.
  /// A draw's texture, vertices and indices, where they stand (a frame's
  /// record, a kept draw): submitted without copying them first.
  struct DrawView {
    const Sprite* texture;
    std::span<const DrawVertex> vertices;
    std::span<const int> indices;
  };
  struct KeptDraw {
    std::uint64_t texture;  // sprite id, 0 for none
    const Sprite* sprite;   // as this frame's draw names it
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    bool Same(const DrawView& l) const {
      return texture == (l.texture ? l.texture->id() : 0) && vertices.size() == l.vertices.size() &&
             indices.size() == l.indices.size() &&
             (indices.empty() ||
              std::memcmp(indices.data(), l.indices.data(), indices.size() * sizeof(int)) == 0) &&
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
  // Kept draws no longer needed keep their storage here for the next copies,
  // so learning a backdrop allocates nothing once warm.
  std::vector<KeptDraw> spareDraws;
  std::vector<KeptDraw> seenDraws;  // a frame's draws while learning (BackdropMatch::seen)

  /// Moves the draws of `v` from `from` on to the spares.
  void Recycle(std::vector<KeptDraw>& v, std::size_t from = 0) {
    for (std::size_t i = from; i < v.size(); ++i) spareDraws.push_back(std::move(v[i]));
    v.resize(from);
  }
  KeptDraw Copy(const DrawView& l) {
    KeptDraw d;
    if (!spareDraws.empty()) {
      // The spare with the least room that holds the draw, else the roomiest:
      // copies allocate only while the spares warm up.
      const std::size_t nv = l.vertices.size(), ni = l.indices.size();
      std::size_t pick = 0, roomiest = 0;
      bool fits = false;
      for (std::size_t k = 0; k < spareDraws.size(); ++k) {
        const KeptDraw& c = spareDraws[k];
        const std::size_t room = c.vertices.capacity() + c.indices.capacity();
        if (room > spareDraws[roomiest].vertices.capacity() + spareDraws[roomiest].indices.capacity())
          roomiest = k;
        if (c.vertices.capacity() >= nv && c.indices.capacity() >= ni &&
            (!fits || room < spareDraws[pick].vertices.capacity() + spareDraws[pick].indices.capacity())) {
          pick = k;
          fits = true;
        }
      }
      if (!fits) pick = roomiest;
      d = std::move(spareDraws[pick]);
      if (pick + 1 != spareDraws.size()) spareDraws[pick] = std::move(spareDraws.back());
      spareDraws.pop_back();
    }
    d.texture = l.texture ? l.texture->id() : 0;
    d.sprite = l.texture;
    d.vertices.assign(l.vertices.begin(), l.vertices.end());
    d.indices.assign(l.indices.begin(), l.indices.end());
    return d;
  }
  std::uint32_t clearColor = 0;  // the frame's background, packed
  std::uint32_t Background() const { return clearColor; }

  // Text: one font per pixel size, each glyph rasterised once per size by
  // the font system, and each (size, text) image composed from those glyphs
  // into a fixed pool of white images, tinted when drawn and reused least
  // recently used first, so a frame that draws a new text allocates nothing
  // once warm. The font system lays a line out glyph by glyph at whole-pixel
  // advances (its shaper adds no kerning to this font) and ORs their
  // coverage, as the composition here does, so the images are its own.
  struct Glyph {
    bool made = false;
    int left = 0, top = 0, width = 0, rows = 0, advance = 0;
    std::vector<std::uint8_t> alpha;  // width x rows coverage
  };
  struct GlyphSet {
    TTF_Font* font = nullptr;
    int ascent = 0, height = 0;
    Glyph ascii[128];
    std::unordered_map<std::uint32_t, Glyph> other;
  };
  std::unordered_map<int, GlyphSet> glyphSets;  // by font size, each with its open font
  struct PlacedGlyph {
    const Glyph* glyph;
    int x;
  };
  std::vector<PlacedGlyph> placed;  // the last laid out text's glyphs
  struct TextLayout {
    int width = 0, height = 0, xstart = 0, ystart = 0;
  };
  struct TextImage {
    SDL_Texture* texture = nullptr;  // made when SDL's renderer draws it
    bool textureCurrent = false;
    int width = 0, height = 0;
    std::uint64_t lastUse = 0;       // 0: never used
    std::uint64_t lastFrame = 0;     // the drawn frame that last used it
    std::vector<std::uint8_t> rgba;  // for the offscreen loops
  };
  struct ViewHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
  };
  template <class T>
  using ByText = std::unordered_map<std::string, T, ViewHash, std::equal_to<>>;
  static constexpr std::size_t kTextImages = 256;
  ByText<TextImage> textImages;  // keyed by the size in two bytes, then the text
  std::string textKey;           // the key looked up, reused
  std::uint64_t textUses = 0;
  std::uint64_t textFrame = 1;  // counts the drawn frames
  std::uint64_t textImagesMade = 0;

  static int FontSize(float pixelSize) { return std::clamp(static_cast<int>(pixelSize + 0.5f), 1, 4096); }

  void DropTextTextures() {
    for (auto& [key, image] : textImages) {
      if (image.texture) SDL_DestroyTexture(image.texture);
      image.texture = nullptr;
      image.textureCurrent = false;
    }
  }

  ~Impl() override {
    DropTextTextures();
    for (auto& [size, set] : glyphSets) TTF_CloseFont(set.font);
    if (!glyphSets.empty()) TTF_Quit();
    for (auto& [id, t] : textures) SDL_DestroyTexture(t);
    if (stream) SDL_DestroyTexture(stream);
    if (surface) {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
  }

  /// (Re)makes the CPU-drawn window's surface, its renderer and the
  /// streaming texture at the drawing area's size. The textures of the
  /// renderer it replaces go with it.
  void MakeCpuTarget(int width, int height) {
    DropTextTextures();
    for (auto& [id, t] : textures) SDL_DestroyTexture(t);
    textures.clear();
    if (stream) SDL_DestroyTexture(stream);
    stream = nullptr;
    if (surface) {
      SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
    }
    renderer = nullptr;
    backdrop = Backdrop{};
    shown = false;
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
      throw SystemException(std::string("cannot create the window's drawing surface: ") + SDL_GetError());
    renderer = SDL_CreateSoftwareRenderer(surface);
    stream =
        SDL_CreateTexture(windowRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, width, height);
    if (!renderer || !stream) {
      std::string reason = SDL_GetError();
      if (renderer) SDL_DestroyRenderer(renderer);
      SDL_FreeSurface(surface);
      renderer = nullptr;
      surface = nullptr;
      throw SystemException("cannot create the window's drawing surface: " + reason);
    }
    SDL_SetTextureBlendMode(stream, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  }

  /// Shows the CPU-drawn frame in the window's drawing area, black bars beside it.
  void ShowCpuFrame(const PixelRect& area) {
    SDL_RenderFlush(renderer);
    SDL_UpdateTexture(stream, nullptr, surface->pixels, surface->pitch);
    SDL_RenderSetViewport(windowRenderer, nullptr);
    SDL_SetRenderDrawColor(windowRenderer, 0, 0, 0, 255);
    SDL_RenderClear(windowRenderer);
    const SDL_Rect dest{area.x, area.y, surface->w, surface->h};
    SDL_RenderCopy(windowRenderer, stream, nullptr, &dest);
    SDL_RenderPresent(windowRenderer);
  }

  int width() const override { return w; }
  int height() const override { return h; }

  SDL_Texture* TextureOf(const Sprite& sprite) {
    if (auto it = textures.find(sprite.id()); it != textures.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       sprite.width(), sprite.height());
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
    if (!surface || sdlOnly || SDL_GetRenderTarget(renderer)) {
      bands.Draw();  // what the loops were asked for comes first
      return false;
    }
    SDL_RenderFlush(renderer);
    out = {static_cast<std::uint8_t*>(surface->pixels), surface->w, surface->h, surface->pitch};
    // The frame's clear waits for the first drawing, which may cover it all (a kept backdrop).
    if (clearPending && !coversAll) bands.Clear(out, clearWith);
    clearPending = false;
    return true;
  }
  bool clearPending = false;
  soft::Rgba clearWith{0, 0, 0, 255};

  static soft::Rgba ToRgba(Color c) {
    SDL_Color s = ToSdl(c);
    return {s.r, s.g, s.b, s.a};
  }

  // Remembers the scan of a sprite's alpha, which would otherwise cost a pass over its pixels at
  // every draw.
  std::unordered_map<std::uint64_t, bool> opaqueSprites;

  soft::Texels TexelsOf(const Sprite& sprite) {
    auto it = opaqueSprites.find(sprite.id());
    if (it == opaqueSprites.end())
      it =
          opaqueSprites.emplace(sprite.id(), soft::Opaque(sprite.pixels().data(), sprite.pixels().size() / 4))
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
      if (smallerImages.size() >= 256) {  // a bound: texts come and go
        bands.Draw();                     // the queue reads them
        smallerImages.clear();
      }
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
    // Red, green and blue packed into 24 bits: (255, 128, 0) becomes 0xFF8000. Alpha is left out
    // because Submit asks only for tints with alpha 255.
    std::uint32_t tint;
    bool operator==(const TintKey&) const = default;
  };
  struct TintKeyHash {
    std::size_t operator()(const TintKey& k) const {
      return std::hash<std::uint64_t>()(k.sprite * 31 + k.tint);
    }
  };
  std::unordered_map<TintKey, std::vector<std::uint8_t>, TintKeyHash> tintedSprites;

  const std::uint8_t* TintedPixels(const Sprite& sprite, soft::Rgba tint) {
    const TintKey key{sprite.id(), std::uint32_t(tint.r) << 16 | std::uint32_t(tint.g) << 8 | tint.b};
    auto it = tintedSprites.find(key);
    if (it != tintedSprites.end()) return it->second.data();
    if (tintedSprites.size() >= 64) {  // a bound, not a policy: worlds use a handful
      bands.Draw();                    // the queue reads them
      tintedSprites.clear();
    }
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

  // Flips a y-up rectangle to SDL's top-left form. With h = 600, y from 10 to 30 becomes top 570
  // and height 20.
  SDL_FRect ToSdlRect(const Rect& r) const {
    return {r.min.x, static_cast<float>(h) - r.max.y, r.max.x - r.min.x, r.max.y - r.min.y};
  }

  void FillRect(const Rect& rect, Color color) override {
    if (soft::Pixels px; Direct(px)) {
      const float fh = static_cast<float>(h);
      bands.FillRect(px, rect.min.x, fh - rect.max.y, rect.max.x, fh - rect.min.y, ToRgba(color));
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
      bands.BlitRect(px, left + shown.x * w, top + shown.y * hgt, left + shown.z * w, top + shown.w * hgt,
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
      bands.BlitRect(px, left, top, right, bottom, TexelsOf(sprite), u0, v0, u1, v1, ToRgba(tint));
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

  /// The font at the size of `pixelSize`, opened when first asked for, with
  /// its glyphs.
  GlyphSet& GlyphsOf(float pixelSize) {
    const int size = FontSize(pixelSize);
    if (auto it = glyphSets.find(size); it != glyphSets.end()) return it->second;
    if (glyphSets.empty() && TTF_Init() != 0)
      throw SystemException(std::string("cannot start the font system: ") + TTF_GetError());
    static const char* const kFonts[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                         "/usr/share/fonts/TTF/DejaVuSans.ttf"};
    TTF_Font* font = nullptr;
    for (const char* path : kFonts)
      if ((font = TTF_OpenFont(path, size))) break;
    if (!font) {
      if (glyphSets.empty()) TTF_Quit();
      throw SystemException(std::string("cannot open the DejaVu Sans font (package fonts-dejavu-core): ") +
                            TTF_GetError());
    }
    GlyphSet& set = glyphSets[size];
    set.font = font;
    set.ascent = TTF_FontAscent(font);
    set.height = TTF_FontHeight(font);
    // The printable ASCII glyphs at once: a counter's next digit then costs nothing.
    for (std::uint32_t cp = 32; cp < 127; ++cp) GlyphOf(set, cp);
    return set;
  }

  /// The glyph of `cp`, its coverage cut out of the font system's own image
  /// of it alone.
  const Glyph& GlyphOf(GlyphSet& set, std::uint32_t cp) {
    Glyph& g = cp < 128 ? set.ascii[cp] : set.other[cp];
    if (g.made) return g;
    g.made = true;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(set.font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.left = minx;
    g.width = std::max(0, maxx - minx);
    g.top = maxy;
    g.rows = std::max(0, maxy - miny);
    g.advance = advance;
    if (g.width == 0 || g.rows == 0) return g;
    SDL_Surface* s = TTF_RenderGlyph32_Blended(set.font, cp, SDL_Color{255, 255, 255, 255});
    if (!s) throw SystemException(std::string("cannot draw a text: ") + TTF_GetError());
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!argb) throw SystemException(std::string("cannot convert a glyph image: ") + SDL_GetError());
    // Alone, the glyph sits at its left bearing (or 0) and at the ascent less its top (or 0).
    const int col = std::max(0, g.left), row = std::max(0, set.ascent - g.top);
    g.alpha.assign(static_cast<std::size_t>(g.width) * g.rows, 0);
    for (int y = 0; y < g.rows && row + y < argb->h; ++y) {
      const auto* line =
          reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                 static_cast<std::ptrdiff_t>(row + y) * argb->pitch);
      for (int x = 0; x < g.width && col + x < argb->w; ++x)
        g.alpha[static_cast<std::size_t>(y) * g.width + x] = static_cast<std::uint8_t>(line[col + x] >> 24);
    }
    SDL_FreeSurface(argb);
    return g;
  }

  /// The next code point of `s` from `i`; a byte that starts no valid
  /// sequence stands for U+FFFD.
  static std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i++]);
    if (b0 < 0x80) return b0;
    int more = b0 >= 0xF0 && b0 < 0xF5 ? 3 : b0 >= 0xE0 ? 2 : b0 >= 0xC2 && b0 < 0xE0 ? 1 : -1;
    if (more < 0) return 0xFFFD;
    std::uint32_t cp = b0 & (0x3F >> more);
    for (int k = 0; k < more; ++k) {
      if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
      cp = cp << 6 | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return 0xFFFD;
    return cp;
  }

  /// Lays `utf8` out on one line into `placed`, with the font system's bounds.
  TextLayout Lay(GlyphSet& set, std::string_view utf8) {
    placed.clear();
    int x = 0, minx = 0, maxx = 0, miny = 0, maxy = set.height;
    for (std::size_t i = 0; i < utf8.size();) {
      const std::uint32_t cp = NextCodePoint(utf8, i);
      if (cp == 0xFEFF || cp == 0xFFFE) continue;  // byte order marks draw nothing
      const Glyph& g = GlyphOf(set, cp);
      const int px = x + g.left, py = set.ascent - g.top;
      minx = std::min(minx, px);
      maxx = std::max(maxx, px + g.width);
      miny = std::min(miny, py);
      maxy = std::max(maxy, py + g.rows);
      placed.push_back({&g, x});
      x += g.advance;
    }
    maxx = std::max(maxx, x);
    return {maxx - minx, maxy - miny, -minx, -miny};
  }

  Vector2 MeasureText(std::string_view utf8, float pixelSize) override {
    GlyphSet& set = GlyphsOf(pixelSize);
    if (utf8.empty()) return {0, static_cast<float>(set.height)};
    const TextLayout l = Lay(set, utf8);
    return {static_cast<float>(l.width), static_cast<float>(l.height)};
  }

  /// The image of `utf8` at `pixelSize`, composed into the least recently
  /// used image of the pool when it is not there; null for a text without width.
  TextImage* TextImageOf(std::string_view utf8, float pixelSize) {
    const int size = FontSize(pixelSize);
    textKey.clear();
    textKey.push_back(static_cast<char>(size >> 8));
    textKey.push_back(static_cast<char>(size & 0xFF));
    textKey.append(utf8);
    ++textUses;
    if (auto it = textImages.find(textKey); it != textImages.end()) {
      it->second.lastUse = textUses;
      it->second.lastFrame = textFrame;
      return &it->second;
    }
    GlyphSet& set = GlyphsOf(pixelSize);
    const TextLayout l = Lay(set, utf8);
    if (l.width <= 0 || l.height <= 0) return nullptr;
    if (textImages.empty()) {  // the pool, made once: keys no text has (size 0xFFFF)
      textImages.reserve(kTextImages);
      for (std::size_t i = 0; i < kTextImages; ++i) {
        std::string key("\xFF\xFF");
        key.reserve(48);
        key += std::to_string(i);
        textImages.emplace(std::move(key), TextImage{});
      }
    }
    // The least recently used image that has room and showed in neither this
    // frame nor the last (a counter's former value), else the least recently used.
    const std::size_t need = static_cast<std::size_t>(l.width) * l.height * 4;
    auto victim = textImages.end(), oldest = textImages.begin();
    for (auto it = textImages.begin(); it != textImages.end(); ++it) {
      const TextImage& c = it->second;
      if (c.lastUse < oldest->second.lastUse) oldest = it;
      if (c.lastFrame + 1 < textFrame && c.rgba.capacity() >= need &&
          (victim == textImages.end() || c.lastUse < victim->second.lastUse))
        victim = it;
    }
    if (victim == textImages.end()) victim = oldest;
    if (victim->second.lastFrame == textFrame) bands.Draw();  // the queue may still read its pixels
    auto node = textImages.extract(victim);
    node.key().assign(textKey);
    TextImage& image = node.mapped();
    image.width = l.width;
    image.height = l.height;
    image.lastUse = textUses;
    image.lastFrame = textFrame;
    image.textureCurrent = false;
    if (image.rgba.capacity() < need) image.rgba.reserve(std::bit_ceil(need));  // room for a longer text
    image.rgba.resize(static_cast<std::size_t>(l.width) * l.height * 4);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
      image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 255;
      image.rgba[i + 3] = 0;
    }
    for (const PlacedGlyph& p : placed) {
      const Glyph& g = *p.glyph;
      const int x0 = l.xstart + p.x + g.left, y0 = l.ystart + set.ascent - g.top;
      for (int y = 0; y < g.rows; ++y) {
        std::uint8_t* out = image.rgba.data() + (static_cast<std::size_t>(y0 + y) * l.width + x0) * 4 + 3;
        const std::uint8_t* in = g.alpha.data() + static_cast<std::size_t>(y) * g.width;
        for (int x = 0; x < g.width; ++x) out[x * 4] |= in[x];
      }
    }
    ++textImagesMade;
    return &textImages.insert(std::move(node)).position->second;
  }

  void DrawText(Vector2 bottomLeft, std::string_view utf8, float pixelSize, Color color) override {
    if (utf8.empty()) return;
    TextImage* image = TextImageOf(utf8, pixelSize);
    if (!image) return;
    const int tw = image->width, th = image->height;
    SDL_FRect r =
        ToSdlRect({bottomLeft, bottomLeft + Vector2(static_cast<float>(tw), static_cast<float>(th))});
    if (soft::Pixels px; Direct(px)) {
      bands.BlitRect(px, r.x, r.y, r.x + r.w, r.y + r.h, {image->rgba.data(), tw, th}, 0, 0, 1, 1,
                     ToRgba(color));
      return;
    }
    if (!image->textureCurrent) {
      int texW = 0, texH = 0;
      if (image->texture) SDL_QueryTexture(image->texture, nullptr, nullptr, &texW, &texH);
      if (!image->texture || texW != tw || texH != th) {
        if (image->texture) SDL_DestroyTexture(image->texture);
        image->texture =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, tw, th);
        if (!image->texture)
          throw SystemException(std::string("cannot create a text texture: ") + SDL_GetError());
        SDL_SetTextureBlendMode(image->texture, SDL_BLENDMODE_BLEND);
      }
      SDL_UpdateTexture(image->texture, nullptr, image->rgba.data(), tw * 4);
      image->textureCurrent = true;
    }
    SDL_Texture* t = image->texture;
    SDL_Color c = ToSdl(color);
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    SDL_RenderCopyF(renderer, t, nullptr, &r);
  }

  // What a frame draws, gathered before anything is drawn. A frame that
  // would draw what the last drawn one did shows the same picture: it is
  // neither drawn nor presented.
  struct FrameRecord {
    PixelRect area;
    std::uint32_t background = 0;
    bool vignette = false;
    Vignette vignetteValues;
    struct Draw {
      const Renderer* renderer;
      const Sprite* sprite;
      std::uint64_t texture;  // sprite id, 0 for none
      std::size_t vertex, vertexCount, index, indexCount;
    };
    std::vector<Draw> draws;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    enum class Kind : std::uint8_t { Fill, Sprite, Region, Text };
    struct Command {
      Kind kind;
      Rect rect;
      const Sprite* sprite;
      std::uint64_t spriteId;
      Rect source;
      Color color;
      Vector2 at;
      float pixelSize;
      std::size_t text, textLength;
    };
    std::vector<Command> commands;
    std::string texts;

    void Clear() {
      vignette = false;
      draws.clear();
      vertices.clear();
      indices.clear();
      commands.clear();
      texts.clear();
    }

    template <class T>
    static bool SameBytes(const T& a, const T& b) {
      return std::memcmp(&a, &b, sizeof(T)) == 0;
    }
    template <class T>
    static bool SameArray(const std::vector<T>& a, const std::vector<T>& b) {
      return a.size() == b.size() &&
             (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
    }
    bool Same(const FrameRecord& o) const {
      static_assert(sizeof(DrawVertex) == 9 * sizeof(float), "vertices are compared as bytes");
      if (!(area == o.area) || background != o.background || vignette != o.vignette) return false;
      if (vignette && (!SameBytes(vignetteValues.intensity, o.vignetteValues.intensity) ||
                       !SameBytes(vignetteValues.color, o.vignetteValues.color)))
        return false;
      if (draws.size() != o.draws.size() || commands.size() != o.commands.size() || texts != o.texts)
        return false;
      for (std::size_t i = 0; i < draws.size(); ++i) {
        const Draw &a = draws[i], &b = o.draws[i];
        if (a.texture != b.texture || a.vertexCount != b.vertexCount || a.indexCount != b.indexCount)
          return false;
      }
      for (std::size_t i = 0; i < commands.size(); ++i) {
        const Command &a = commands[i], &b = o.commands[i];
        if (a.kind != b.kind || a.spriteId != b.spriteId || !SameBytes(a.rect, b.rect) ||
            !SameBytes(a.source, b.source) || !SameBytes(a.color, b.color) || !SameBytes(a.at, b.at) ||
            !SameBytes(a.pixelSize, b.pixelSize) || a.text != b.text || a.textLength != b.textLength)
          return false;
      }
      return SameArray(vertices, o.vertices) && SameArray(indices, o.indices);
    }
  };
  FrameRecord frame, shownFrame;  // this frame's, and the one the target shows
  FrameRecord captured;           // a capture's scene
  bool shown = false;             // whether shownFrame is on the target

  /// The overlays draw onto this while a frame is gathered; texts are measured for real.
  struct Recorder final : Canvas2D {
    Impl* im = nullptr;
    FrameRecord* record = nullptr;
    int width() const override { return im->w; }
    int height() const override { return im->h; }
    void FillRect(const Rect& rect, Color color) override {
      record->commands.push_back({FrameRecord::Kind::Fill, rect, nullptr, 0, {}, color, {}, 0, 0, 0});
    }
    void DrawSprite(const Rect& rect, const Sprite& sprite, Color tint) override {
      record->commands.push_back(
          {FrameRecord::Kind::Sprite, rect, &sprite, sprite.id(), {}, tint, {}, 0, 0, 0});
    }
    void DrawSpriteRegion(const Rect& rect, const Sprite& sprite, const Rect& source, Color tint) override {
      record->commands.push_back(
          {FrameRecord::Kind::Region, rect, &sprite, sprite.id(), source, tint, {}, 0, 0, 0});
    }
    Vector2 MeasureText(std::string_view utf8, float pixelSize) override {
      return im->MeasureText(utf8, pixelSize);
    }
    void DrawText(Vector2 bottomLeft, std::string_view utf8, float pixelSize, Color color) override {
      const std::size_t at = record->texts.size();
      record->texts.append(utf8);
      record->commands.push_back(
          {FrameRecord::Kind::Text, {}, nullptr, 0, {}, color, bottomLeft, pixelSize, at, utf8.size()});
    }
  } recorder;

  /// Draws the gathered overlay commands in order.
  void Replay(const FrameRecord& f) {
    for (const FrameRecord::Command& c : f.commands)
      Runtime::Guard(nullptr, "Overlay", [&] {
        switch (c.kind) {
          case FrameRecord::Kind::Fill:
            FillRect(c.rect, c.color);
            break;
          case FrameRecord::Kind::Sprite:
            DrawSprite(c.rect, *c.sprite, c.color);
            break;
          case FrameRecord::Kind::Region:
            DrawSpriteRegion(c.rect, *c.sprite, c.source, c.color);
            break;
          case FrameRecord::Kind::Text:
            DrawText(c.at, std::string_view(f.texts).substr(c.text, c.textLength), c.pixelSize, c.color);
            break;
        }
      });
  }

  /// The scene's draws through `cam`, gathered in drawing order.
  void EmitScene(const Camera& cam, int width, int height, FrameRecord& f) {
    GatherItems(cam, width, height);
    for (const DrawItem& item : items) {
      Runtime::Guard(item.renderer, "Render", [&] {
        list.Reset();
        item.renderer->Emit(list);
        if (list.indices.empty()) return;
        f.draws.push_back({item.renderer, list.texture, list.texture ? list.texture->id() : 0,
                           f.vertices.size(), list.vertices.size(), f.indices.size(), list.indices.size()});
        f.vertices.insert(f.vertices.end(), list.vertices.begin(), list.vertices.end());
        f.indices.insert(f.indices.end(), list.indices.begin(), list.indices.end());
      });
    }
  }

  /// Draws the gathered scene, repeating draws kept as the backdrop offscreen.
  void SubmitScene(const FrameRecord& f, bool keepBackdrop) {
    BackdropMatch match(*this, keepBackdrop && list.backendMapsTextures);
    for (const FrameRecord::Draw& d : f.draws) {
      Runtime::Guard(d.renderer, "Render", [&] {
        const DrawView view{d.sprite, std::span(f.vertices).subspan(d.vertex, d.vertexCount),
                            std::span(f.indices).subspan(d.index, d.indexCount)};
        if (!match.Skip(view)) Submit(view);
      });
    }
    match.End();
  }

  /// Every enabled renderer on an active object of the camera's layers,
  /// lower `sortingOrder` first, then far before near, into `items`.
  void GatherItems(const Camera& cam, int width, int height) {
    list.Begin(cam, width, height);
    const RenderPipelineSettings* settings = RenderPipelineSettings::Current();
    list.shadowDistance = settings ? settings->shadowDistance : RenderPipelineSettings().shadowDistance;
    // The offscreen loops map textures in perspective and repeat them; SDL's need them cut.
    list.backendMapsTextures = surface && !sdlOnly && !SDL_GetRenderTarget(renderer);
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
    std::vector<KeptDraw>& seen;  // this frame's draws, while learning

    BackdropMatch(Impl& impl, bool enabled) : im(impl), on(enabled), matching(on), seen(impl.seenDraws) {
      im.Recycle(seen);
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
    bool Skip(const DrawView& l) {
      if (!on) return false;
      Backdrop& b = im.backdrop;
      if (matching && matched < b.draws.size() && b.draws[matched].Same(l)) {
        b.draws[matched].sprite = l.texture;
        ++matched;
        if (Learning()) seen.push_back(im.Copy(l));
        return true;
      }
      if (matching) Diverge();
      if (on && Learning()) seen.push_back(im.Copy(l));
      return false;
    }

    void End() {
      if (!on) return;
      if (matching) Diverge();
      if (!on || !Learning()) return;
      im.backdrop.last.swap(seen);
      im.Recycle(seen);
      ++im.backdrop.misses;
    }

   private:
    void Diverge() {
      matching = false;
      Backdrop& b = im.backdrop;
      soft::Pixels px{};
      const bool restore = !Learning() && matched == b.draws.size() &&
                           b.pixels.size() == static_cast<std::size_t>(im.surface->pitch) *
                                                  static_cast<std::size_t>(im.surface->h);
      im.Direct(px, restore);
      const std::size_t bytes = static_cast<std::size_t>(px.pitch) * static_cast<std::size_t>(px.height);
      if (restore) {
        im.bands.Restore(px, b.pixels.data());
        on = false;
        return;
      }
      // The held-back draws, from the kept lists (the same as this frame's).
      for (std::size_t k = 0; k < matched; ++k)
        im.Submit({b.draws[k].sprite, b.draws[k].vertices, b.draws[k].indices});
      if (Learning()) {
        if (matched == 0) return;  // nothing repeated: go on learning
        im.Recycle(b.draws, matched);
        b.pixels.resize(bytes);
        im.bands.Capture(px, b.pixels.data());
        im.Recycle(b.last);
        b.misses = 0;
        on = false;
        return;
      }
      // The backdrop changed: learn again, from this frame's draws.
      im.Recycle(b.draws, matched);
      for (KeptDraw& d : b.draws) seen.push_back(std::move(d));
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
        vignetteVertices.push_back(
            {{u * static_cast<float>(w), (1.f - v) * static_cast<float>(h)}, ToSdl(c), {0, 0}});
      }
    if (soft::Pixels px; Direct(px)) {
      softVertices.clear();
      for (const SDL_Vertex& v : vignetteVertices)
        softVertices.push_back(
            {v.position.x, v.position.y, {v.color.r, v.color.g, v.color.b, v.color.a}, 0, 0});
      bands.DrawTriangles(px, softVertices.data(), static_cast<int>(softVertices.size()),
                          vignetteIndices.data(), static_cast<int>(vignetteIndices.size()), nullptr);
      return;
    }
    SDL_RenderGeometry(renderer, nullptr, vignetteVertices.data(), static_cast<int>(vignetteVertices.size()),
                       vignetteIndices.data(), static_cast<int>(vignetteIndices.size()));
  }

  void Submit(const DrawView& l) {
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
      bands.DrawTriangles(px, softVertices.data(), static_cast<int>(softVertices.size()), l.indices.data(),
                          static_cast<int>(l.indices.size()), textured ? &tex : nullptr);
      return;
    }
    sdlVertices.clear();
    for (const DrawVertex& v : l.vertices)
      sdlVertices.push_back({{v.position.x, v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    SDL_Texture* t = l.texture && l.texture->width() > 0 ? TextureOf(*l.texture) : nullptr;
    SDL_RenderGeometry(renderer, t, sdlVertices.data(), static_cast<int>(sdlVertices.size()),
                       l.indices.data(), static_cast<int>(l.indices.size()));
  }
};

namespace {

/// Whether the window's renderer rasterises on the CPU: SDL's software one,
/// or GL on a CPU rasteriser (a display without a GPU).
bool DrawsOnTheCpu(SDL_Renderer* renderer, std::string& name) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
  name = info.name ? info.name : "";
  if (info.flags & SDL_RENDERER_SOFTWARE) return true;
  if (name.rfind("opengl", 0) != 0) return false;  // "opengl", "opengles2": ask GL who draws
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* gl = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
  if (!gl) return false;
  std::string who(reinterpret_cast<const char*>(gl));
  name += " (" + who + ")";
  std::transform(who.begin(), who.end(), who.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software"})
    if (who.find(cpu) != std::string::npos) return true;
  return false;
}

}  // namespace

RenderSystem::RenderSystem(Window& window) : impl_(std::make_unique<Impl>()) {
  impl_->renderer = window.impl().renderer;
  impl_->window = &window;
  int ow = 0, oh = 0;
  if (SDL_GetRendererOutputSize(impl_->renderer, &ow, &oh) != 0)
    throw SystemException(std::string("cannot read the window's size: ") + SDL_GetError());
  PixelRect area = window.drawingArea();
  width_ = std::max(area.width, 1);
  height_ = std::max(area.height, 1);
  impl_->w = width_;
  impl_->h = height_;
  SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
  if (std::string name; DrawsOnTheCpu(window.impl().renderer, name)) {
    impl_->windowRenderer = window.impl().renderer;
    impl_->MakeCpuTarget(width_, height_);
    Log::Info("the window's renderer " + name + " draws on the CPU: frames are drawn by the engine's loops");
  }
  Screen::SetSize(width_, height_);
  previous_ = current_;
  current_ = this;
}

RenderSystem::RenderSystem(int width, int height, Drawing drawing)
    : impl_(std::make_unique<Impl>()), width_(width), height_(height) {
  impl_->sdlOnly = drawing == Drawing::SdlRenderer;
  if (width <= 0 || height <= 0)
    throw ArgumentOutOfRangeException("offscreen size " + std::to_string(width) + " x " +
                                      std::to_string(height) + " is not positive");
  impl_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!impl_->surface)
    throw SystemException(std::string("cannot create the offscreen surface: ") + SDL_GetError());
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
  // A system that is no longer the current one leaves the pointer alone.
  if (current_ == this) current_ = previous_;
}

void RenderSystem::Render() {
  Impl& im = *impl_;
  drewLast_ = !drawFilter_ || !im.screenshotRequests.empty() || drawFilter_();
  if (!drewLast_) {
    Screen::SetSize(width_, height_);  // as a drawn frame publishes it
    return;
  }
  const Camera* cam = Camera::main();
  SDL_Color bg = ToSdl(cam ? cam->backgroundColor : Color::Black());
  PixelRect area{0, 0, width_, height_};
  if (im.window) {
    // The window may have been resized: draw into the centred area of its
    // aspect, with black bars beside it, and let the screen be that area.
    area = im.window->drawingArea();
    width_ = im.w = area.width = std::max(area.width, 1);
    height_ = im.h = area.height = std::max(area.height, 1);
    if (im.windowRenderer && (im.surface->w != width_ || im.surface->h != height_))
      im.MakeCpuTarget(width_, height_);
  }
  Screen::SetSize(width_, height_);
  im.clearColor = std::uint32_t(bg.r) << 16 | std::uint32_t(bg.g) << 8 | bg.b;

  // Gather the frame first: drawing it only when it differs from the one shown.
  Impl::FrameRecord& f = im.frame;
  f.Clear();
  f.area = area;
  f.background = im.clearColor;
  if (cam) {
    im.EmitScene(*cam, width_, height_, f);
    if (const PostProcessProfile* profile = cam->postProcessProfile.get(); profile && profile->vignette) {
      f.vignette = true;
      f.vignetteValues = *profile->vignette;
    }
  }
  // An overlay may add or remove overlays; this frame runs the ones present at its start.
  im.recorder.im = &im;
  im.recorder.record = &f;
  im.overlaySnapshot.assign(im.overlays.begin(), im.overlays.end());
  for (auto& o : im.overlaySnapshot) Runtime::Guard(nullptr, "Overlay", [&] { o.draw(im.recorder); });
  im.overlaySnapshot.clear();

  // The window's contents can be lost (uncovered, resized): then it is drawn again.
  const bool exposed = im.window && std::exchange(im.window->impl().exposed, false);
  if (im.shown && !exposed && im.screenshotRequests.empty() && f.Same(im.shownFrame)) return;

  if (im.window && !im.windowRenderer) {
    SDL_RenderSetViewport(im.renderer, nullptr);
    SDL_SetRenderDrawColor(im.renderer, 0, 0, 0, 255);
    SDL_RenderClear(im.renderer);
    SDL_Rect viewport{area.x, area.y, width_, height_};
    SDL_RenderSetViewport(im.renderer, &viewport);
    SDL_SetRenderDrawColor(im.renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderFillRect(im.renderer, nullptr);
  } else if (im.surface && !im.sdlOnly) {
    // Our own clear, when drawing starts: SDL's of a software surface takes
    // longer than drawing the ground.
    SDL_RenderFlush(im.renderer);
    im.clearPending = true;
    im.clearWith = {bg.r, bg.g, bg.b, 255};
  } else {
    SDL_SetRenderDrawColor(im.renderer, bg.r, bg.g, bg.b, 255);
    SDL_RenderClear(im.renderer);
  }
  ++im.textFrame;
  im.SubmitScene(f, true);
  if (f.vignette) im.DrawVignette(f.vignetteValues);
  im.Replay(f);
  if (soft::Pixels px; im.clearPending) im.Direct(px);  // nothing drew: the clear alone
  im.bands.Draw();
  if (im.windowRenderer)
    im.ShowCpuFrame(area);
  else
    SDL_RenderPresent(im.renderer);
  std::swap(im.frame, im.shownFrame);
  im.shown = true;
  ++drawnFrames_;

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

void RenderSystem::RequestScreenshot(std::string path) {
  impl_->screenshotRequests.push_back(std::move(path));
}

PixelImage RenderSystem::RenderCamera(const Camera& camera, int width, int height, Color background) {
  if (width <= 0 || height <= 0)
    throw ArgumentOutOfRangeException("capture size " + std::to_string(width) + " x " +
                                      std::to_string(height) + " is not positive");
  Impl& im = *impl_;
  SDL_Texture* target =
      SDL_CreateTexture(im.renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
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
    im.captured.Clear();
    im.EmitScene(camera, width, height, im.captured);
    im.SubmitScene(im.captured, false);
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
  if (IMG_SavePNG_RW(surface, sink, 1) != 0) {
    const std::string error = IMG_GetError();
    return error.empty() ? "the PNG encoder failed" : error;
  }
  // An empty string means success: an encoder that wrote nothing must not read as one.
  if (bytes.empty()) return "the PNG encoder wrote nothing";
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
  // Ids count up and are not reused, so a handle finds its own overlay however the list has
  // shifted, and disposing it twice removes nothing more.
  std::int64_t id = impl_->nextOverlay++;
  impl_->overlays.push_back({id, std::move(draw)});
  // The handle keeps a raw pointer to the Impl, so it must be disposed while this system is alive.
  Impl* im = impl_.get();
  return rx::Disposable::Create(
      [im, id] { std::erase_if(im->overlays, [id](const Impl::Overlay& o) { return o.id == id; }); });
}

std::uint64_t RenderSystem::textImagesMade() const { return impl_->textImagesMade; }

void RenderSystem::SetDrawingThreads(int threads) { impl_->bands.SetMaxThreads(threads); }

Color RenderSystem::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_)
    throw ArgumentOutOfRangeException("pixel (" + std::to_string(x) + ", " + std::to_string(y) +
                                      ") is outside the " + std::to_string(width_) + " x " +
                                      std::to_string(height_) + " target");
  // A single pixel with y flipped: at height 600, y = 0 reads row 599.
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
