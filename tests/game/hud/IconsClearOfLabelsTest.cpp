// No icon of the game scene covers a text of its card, tab or bar in any
// language: each icon and each text beside it is drawn on its own (its panel
// shown at rest) and no pixel of one lies within a pixel of the other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RenderedGame.h"
#include "support/ScopedEnv.h"

namespace {

/// What `hide` takes away from the frame: a mask of the window's pixels, rows up.
template <class Hide>
std::vector<bool> Drawn(testsupport::RenderedGame& run, const char* name, Hide hide) {
  auto with = run.Shot(name);
  auto restore = hide();
  auto without = run.Shot(std::string(name) + "-without");
  restore();
  std::vector<bool> mask(static_cast<std::size_t>(with->width() * with->height()), false);
  testsupport::ForEachChangedPixel(*with, *without, 24, [&](engine::Vector2 p) {
    mask[static_cast<std::size_t>(p.y) * static_cast<std::size_t>(with->width()) +
         static_cast<std::size_t>(p.x)] = true;
  });
  return mask;
}

void ShowChain(engine::Transform& t) {
  std::vector<engine::GameObject*> chain;
  for (engine::Transform* at = &t; at; at = at->parent()) chain.push_back(&at->gameObject());
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SetActive(true);
}

TEST(IconsClearOfLabels, NoIconCoversATextBesideItInEveryLanguage) {
  constexpr int kWidth = 540, kHeight = 960;
  for (const char* lang : {"en_GB.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(lang);
    testsupport::ScopedEnv locale("LANG", lang);
    testsupport::RenderedGame run;
    run.game->rt->RunFrames(60);  // the panels' show transitions end
    std::vector<engine::ui::Image*> icons;
    for (engine::GameObject* go : run.game->scene->AllObjectsInHierarchyOrder())
      if (go->name() == "Icon")
        if (auto* image = go->GetComponent<engine::ui::Image>()) icons.push_back(image);
    ASSERT_GE(icons.size(), 9u) << "the cards, the tracks, the tabs and the bars have icons";
    int texts = 0;
    for (engine::ui::Image* icon : icons) {
      engine::Transform& card = *icon->transform().parent();
      SCOPED_TRACE(card.gameObject().name());
      ShowChain(icon->transform());
      const std::vector<bool> iconMask = Drawn(run, "icon", [icon] {
        float a = icon->color.a;
        icon->color.a = 0;
        return [icon, a] { icon->color.a = a; };
      });
      for (engine::GameObject* go : run.game->scene->AllObjectsInHierarchyOrder()) {
        auto* text = go->GetComponent<engine::ui::Text>();
        if (!text || !go->transform().IsChildOf(card) || !go->activeInHierarchy() || text->text.empty())
          continue;
        SCOPED_TRACE(go->name() + " \"" + text->text + "\"");
        const std::vector<bool> textMask = Drawn(run, "text", [text] {
          float a = text->color.a;
          text->color.a = 0;
          return [text, a] { text->color.a = a; };
        });
        ++texts;
        int touching = 0;
        for (int y = 1; y + 1 < kHeight; ++y)
          for (int x = 1; x + 1 < kWidth; ++x) {
            if (!textMask[static_cast<std::size_t>(y * kWidth + x)]) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
              for (int dx = -1; dx <= 1 && !near; ++dx)
                near = iconMask[static_cast<std::size_t>((y + dy) * kWidth + x + dx)];
            touching += near;
          }
        EXPECT_EQ(touching, 0) << "pixels of the text touch its card's icon";
        // Nor does the icon reach into the text's box, where a longer text would run into it.
        auto& rt = dynamic_cast<engine::RectTransform&>(text->transform());
        const float f = text->GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
        const engine::Rect box = rt.worldRect();
        int inBox = 0;
        for (int y = 0; y < kHeight; ++y)
          for (int x = 0; x < kWidth; ++x)
            inBox += iconMask[static_cast<std::size_t>(y * kWidth + x)] &&
                     box.Contains(engine::Vector2(x + 0.5f, y + 0.5f) / f);
        EXPECT_EQ(inBox, 0) << "pixels of the icon lie in the text's " << box.size().x * f << " x "
                            << box.size().y * f << " pixel box";
      }
    }
    EXPECT_GT(texts, 0);
  }
}

}  // namespace
