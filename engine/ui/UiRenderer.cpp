#include "engine/ui/UiRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace engine::ui {
namespace {

Rect ToScreen(const Rect& r, float scale) { return {r.min * scale, r.max * scale}; }

/// Draws the part of `source` (sprite pixels, y down) mapped onto `dest`
/// that lies inside `clip`.
void DrawClipped(Canvas2D& out, const Sprite& sprite, const Rect& unrounded, const Rect& source,
                 const Rect& clip, Color color) {
  // Whole pixels, so neighbouring patches share their edges without a seam.
  const Rect dest{glm::round(unrounded.min), glm::round(unrounded.max)};
  Rect d{glm::max(dest.min, glm::round(clip.min)), glm::min(dest.max, glm::round(clip.max))};
  if (d.max.x <= d.min.x || d.max.y <= d.min.y) return;
  const Vector2 size = dest.size();
  auto u = [&](float x) { return source.min.x + (x - dest.min.x) / size.x * (source.max.x - source.min.x); };
  // Screen y grows up, image rows grow down.
  auto v = [&](float y) { return source.max.y + (y - dest.min.y) / size.y * (source.min.y - source.max.y); };
  out.DrawSpriteRegion(d, sprite, {{u(d.min.x), v(d.max.y)}, {u(d.max.x), v(d.min.y)}}, color);
}

/// Nine patches: corners at the border's size times `unit` (pixels per
/// sprite pixel), edges and middle stretched.
void DrawSliced(Canvas2D& out, const Sprite& sprite, const Rect& r, float unit, const Rect& clip,
                Color color) {
  const Vector4 b = sprite.border();
  const Vector2 size = r.size();
  float left = b.x * unit, bottom = b.y * unit, right = b.z * unit, top = b.w * unit;
  if (left + right > size.x) {
    float k = size.x / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > size.y) {
    float k = size.y / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float w = static_cast<float>(sprite.width()), h = static_cast<float>(sprite.height());
  const float xs[4] = {r.min.x, r.min.x + left, r.max.x - right, r.max.x};
  const float ys[4] = {r.min.y, r.min.y + bottom, r.max.y - top, r.max.y};
  const float us[4] = {0, b.x, w - b.z, w};
  const float vs[4] = {h, h - b.y, b.w, 0};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) {
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      // Borders that meet leave no middle in the image: stretch the texels
      // where they meet.
      float u0 = us[i], u1 = us[i + 1], v0 = vs[j + 1], v1 = vs[j];
      if (u1 - u0 < 1) u0 = std::clamp(u0 - 0.5f, 0.f, w - 1), u1 = u0 + 1;
      if (v1 - v0 < 1) v0 = std::clamp(v0 - 0.5f, 0.f, h - 1), v1 = v0 + 1;
      DrawClipped(out, sprite, {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, {{u0, v0}, {u1, v1}}, clip, color);
    }
}

/// Whole copies of the sprite at its size times `unit`, from the bottom left.
void DrawTiled(Canvas2D& out, const Sprite& sprite, const Rect& r, float unit, Color color) {
  const Vector2 tile{static_cast<float>(sprite.width()) * unit, static_cast<float>(sprite.height()) * unit};
  if (tile.x < 1.f || tile.y < 1.f) return;
  const Rect source{{0, 0}, {static_cast<float>(sprite.width()), static_cast<float>(sprite.height())}};
  for (float y = r.min.y; y < r.max.y; y += tile.y)
    for (float x = r.min.x; x < r.max.x; x += tile.x)
      DrawClipped(out, sprite, {{x, y}, Vector2{x, y} + tile}, source, r, color);
}

bool HasBorder(const Sprite& s) {
  Vector4 b = s.border();
  return b.x > 0 || b.y > 0 || b.z > 0 || b.w > 0;
}

/// `unit`: screen pixels per canvas unit, the element's scale included.
void DrawImage(Canvas2D& out, const Image& image, const Rect& r, Color color, float unit) {
  const Sprite* s = image.sprite.get();
  if (s && s->width() <= 0) s = nullptr;
  if (image.type == Image::Type::Filled) {
    Rect area = r;
    float f = math::Clamp01(image.fillAmount);
    if (f <= 0.f) return;
    if (image.fillMethod == Image::FillMethod::Vertical)
      area.max.y = area.min.y + (area.max.y - area.min.y) * f;
    else
      area.max.x = area.min.x + (area.max.x - area.min.x) * f;
    if (!s)
      out.FillRect(area, color);
    else if (HasBorder(*s))
      DrawSliced(out, *s, r, unit, area, color);
    else
      DrawClipped(out, *s, r, {{0, 0}, {static_cast<float>(s->width()), static_cast<float>(s->height())}},
                  area, color);
    return;
  }
  if (!s)
    out.FillRect(r, color);
  else if (image.type == Image::Type::Sliced && HasBorder(*s))
    DrawSliced(out, *s, r, unit, r, color);
  else if (image.type == Image::Type::Tiled)
    DrawTiled(out, *s, r, unit, color);
  else
    out.DrawSprite(r, *s, color);
}

void DrawText(Canvas2D& out, const Text& text, const Rect& r, Color color, float scale) {
  const float px = text.fontSize * scale;
  Text::Layout& l = text.layout;
  if (l.maxVisible != text.maxVisibleCharacters || l.text != text.text) {
    l.text = text.text;
    l.maxVisible = text.maxVisibleCharacters;
    ParseRichText(text.text, text.maxVisibleCharacters, l.runs);
    l.px = -1;
  }
  if (l.px != px || l.measuredOn != &out) {
    // Lines of runs, each measured, then placed by the alignment.
    l.widths.clear();
    l.lineWidths.assign(1, 0.f);
    for (const TextRun& run : l.runs) {
      if (run.lineBreak) {
        l.widths.push_back(0);
        l.lineWidths.push_back(0);
        continue;
      }
      const float w = run.spriteIndex >= 0 ? px : out.MeasureText(run.text, px).x;
      l.widths.push_back(w);
      l.lineWidths.back() += w;
    }
    l.lineHeight = out.MeasureText("", px).y;
    l.px = px;
    l.measuredOn = &out;
  }
  const float lineHeight = l.lineHeight;
  const float total = lineHeight * static_cast<float>(l.lineWidths.size());
  const float top = r.center().y + total / 2;
  auto lineStart = [&](std::size_t li) {
    const float width = l.lineWidths[li];
    return text.alignment == Text::Alignment::Left    ? r.min.x
           : text.alignment == Text::Alignment::Right ? r.max.x - width
                                                      : r.center().x - width / 2;
  };
  std::size_t li = 0;
  float x = lineStart(0);
  for (std::size_t i = 0; i < l.runs.size(); ++i) {
    const TextRun& run = l.runs[i];
    if (run.lineBreak) {
      x = lineStart(++li);
      continue;
    }
    const float y = top - lineHeight * static_cast<float>(li + 1);
    Color c = run.color ? Color(run.color->r, run.color->g, run.color->b, run.color->a * color.a) : color;
    if (run.spriteIndex >= 0) {
      const SpriteAtlas* atlas = text.spriteAtlas.get();
      if (atlas && static_cast<size_t>(run.spriteIndex) < atlas->sprites.size())
        if (const Sprite* s = atlas->sprites[static_cast<size_t>(run.spriteIndex)].get())
          out.DrawSprite({{x, y + (lineHeight - px) / 2}, {x + px, y + (lineHeight + px) / 2}}, *s,
                         Color(1, 1, 1, color.a));
    } else {
      out.DrawText({x, y}, run.text, px, c);
    }
    x += l.widths[i];
  }
}

}  // namespace

UiRenderer::UiRenderer(RenderSystem& renderSystem)
    : overlay_(renderSystem.AddOverlay([](Canvas2D& c) { Draw(c); })) {}

UiRenderer::~UiRenderer() { overlay_.Dispose(); }

void UiRenderer::Draw(Canvas2D& out) {
  // Kept between frames (main thread only), so a steady frame allocates nothing.
  static std::vector<Graphic*> graphics;
  static std::vector<float> alphas;
  EventSystem::GraphicsInDrawOrder(graphics, &alphas);
  for (std::size_t i = 0; i < graphics.size(); ++i) {
    Graphic* g = graphics[i];
    auto* rt = dynamic_cast<RectTransform*>(&g->transform());
    Canvas* canvas = g->GetComponentInParent<Canvas>();
    if (!rt || !canvas) continue;
    const float alpha = alphas[i];
    Color color = g->color;
    color.a *= alpha;
    if (color.a <= 0.f) continue;
    Rect r = ToScreen(rt->worldRect(), canvas->scaleFactor());
    // Glyphs and sliced corners scale with their element as its rectangle
    // does (a panel growing or shrinking in a transition), by the smaller
    // axis so they never outgrow a box squeezed on one side.
    Vector3 s = rt->lossyScale();
    float scale = canvas->scaleFactor() * std::min(std::fabs(s.x), std::fabs(s.y));
    if (auto* image = dynamic_cast<Image*>(g)) {
      DrawImage(out, *image, r, color, scale);
    } else if (auto* text = dynamic_cast<Text*>(g)) {
      if (text->fontSize * scale >= 1.f) DrawText(out, *text, r, color, scale);
    }
  }
}

}  // namespace engine::ui
