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

void DrawImage(Canvas2D& out, const Image& image, const Rect& r, Color color) {
  Rect area = r;
  if (image.type == Image::Type::Filled) {
    float f = math::Clamp01(image.fillAmount);
    if (f <= 0.f) return;
    if (image.fillMethod == Image::FillMethod::Vertical) area.max.y = area.min.y + (area.max.y - area.min.y) * f;
    else area.max.x = area.min.x + (area.max.x - area.min.x) * f;
  }
  if (const Sprite* s = image.sprite.get(); s && s->width() > 0) out.DrawSprite(area, *s, color);
  else out.FillRect(area, color);
}

void DrawText(Canvas2D& out, const Text& text, const Rect& r, Color color, float scale) {
  float px = text.fontSize * scale;
  auto runs = ParseRichText(text.text, text.maxVisibleCharacters);
  // Lines of runs, each measured, then placed by the alignment.
  struct Piece {
    const TextRun* run;
    float width;
  };
  std::vector<std::vector<Piece>> lines(1);
  for (const TextRun& run : runs) {
    if (run.lineBreak) {
      lines.emplace_back();
      continue;
    }
    float w = run.spriteIndex >= 0 ? px : out.MeasureText(run.text, px).x;
    lines.back().push_back({&run, w});
  }
  float lineHeight = out.MeasureText("", px).y;
  float total = lineHeight * static_cast<float>(lines.size());
  float top = r.center().y + total / 2;
  for (size_t li = 0; li < lines.size(); ++li) {
    float width = 0;
    for (auto& p : lines[li]) width += p.width;
    float x = text.alignment == Text::Alignment::Left    ? r.min.x
              : text.alignment == Text::Alignment::Right ? r.max.x - width
                                                         : r.center().x - width / 2;
    float y = top - lineHeight * static_cast<float>(li + 1);
    for (auto& p : lines[li]) {
      Color c = p.run->color ? Color(p.run->color->r, p.run->color->g, p.run->color->b, p.run->color->a * color.a) : color;
      if (p.run->spriteIndex >= 0) {
        const SpriteAtlas* atlas = text.spriteAtlas.get();
        if (atlas && static_cast<size_t>(p.run->spriteIndex) < atlas->sprites.size())
          if (const Sprite* s = atlas->sprites[static_cast<size_t>(p.run->spriteIndex)].get())
            out.DrawSprite({{x, y + (lineHeight - px) / 2}, {x + px, y + (lineHeight + px) / 2}}, *s,
                           Color(1, 1, 1, color.a));
      } else {
        out.DrawText({x, y}, p.run->text, px, c);
      }
      x += p.width;
    }
  }
}

}  // namespace

UiRenderer::UiRenderer(RenderSystem& renderSystem) : overlay_(renderSystem.AddOverlay([](Canvas2D& c) { Draw(c); })) {}

UiRenderer::~UiRenderer() { overlay_.Dispose(); }

void UiRenderer::Draw(Canvas2D& out) {
  for (Graphic* g : EventSystem::GraphicsInDrawOrder()) {
    auto* rt = dynamic_cast<RectTransform*>(&g->transform());
    Canvas* canvas = g->GetComponentInParent<Canvas>();
    if (!rt || !canvas) continue;
    float alpha = CanvasGroup::EffectiveAlpha(g->gameObject());
    Color color = g->color;
    color.a *= alpha;
    if (color.a <= 0.f) continue;
    Rect r = ToScreen(rt->worldRect(), canvas->scaleFactor());
    if (auto* image = dynamic_cast<Image*>(g)) {
      DrawImage(out, *image, r, color);
    } else if (auto* text = dynamic_cast<Text*>(g)) {
      // Glyphs scale with their element as its rectangle does (a panel
      // growing or shrinking in a transition), by the smaller axis so the
      // text never outgrows a box squeezed on one side.
      Vector3 s = rt->lossyScale();
      float scale = canvas->scaleFactor() * std::min(std::fabs(s.x), std::fabs(s.y));
      if (text->fontSize * scale >= 1.f) DrawText(out, *text, r, color, scale);
    }
  }
}

}  // namespace engine::ui
