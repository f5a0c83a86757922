// Every label of the game scene fits its box in every language: each one is
// drawn on its own (its panel shown at rest) and its pixels stay inside its
// rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/loc/Localization.h"
#include "engine/loc/Localize.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "support/RenderedGame.h"
#include "support/ScopedEnv.h"

namespace {

TEST(LabelsFit, EveryLabelStaysInsideItsBoxInEveryLanguage) {
  for (const char* lang : {"en_GB.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(lang);
    testsupport::ScopedEnv locale("LANG", lang);
    testsupport::RenderedGame run;
    run.game->rt->RunFrames(60);  // the panels' show transitions end
    std::vector<engine::Localize*> labels;
    for (engine::GameObject* go : run.game->scene->AllObjectsInHierarchyOrder())
      if (auto* l = go->GetComponent<engine::Localize>()) labels.push_back(l);
    ASSERT_FALSE(labels.empty());
    for (engine::Localize* label : labels) {
      SCOPED_TRACE(label->term);
      // Its panel as shown: every object above it active.
      std::vector<engine::GameObject*> chain;
      for (engine::Transform* t = &label->transform(); t; t = t->parent()) chain.push_back(&t->gameObject());
      for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SetActive(true);
      label->Apply();
      auto& text = *label->GetComponent<engine::ui::Text>();
      ASSERT_EQ(text.text, engine::Localization::Current().GetTranslation(label->term));
      auto with = run.Shot("with");
      float alpha = text.color.a;
      text.color.a = 0;
      auto without = run.Shot("without");
      text.color.a = alpha;
      auto& rt = dynamic_cast<engine::RectTransform&>(text.transform());
      float f = text.GetComponentInParent<engine::ui::Canvas>()->scaleFactor();
      engine::Rect box = rt.worldRect();
      engine::Vector2 lo = box.min * f - engine::Vector2(3), hi = box.max * f + engine::Vector2(3);
      int inside = 0, outside = 0;
      testsupport::ForEachChangedPixel(*with, *without, 24, [&](engine::Vector2 p) {
        bool in = p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
        (in ? inside : outside) += 1;
      });
      EXPECT_GT(inside, 20) << "\"" << text.text << "\" is not drawn";
      EXPECT_EQ(outside, 0) << "\"" << text.text << "\" overflows its " << (hi.x - lo.x - 6) << " x "
                            << (hi.y - lo.y - 6) << " pixel box";
    }
  }
}

}  // namespace

namespace {

// The upgrade descriptions read at 540 x 960: the capital each one starts
// with is drawn at least 12 px high.
TEST(LabelsFit, UpgradeDescriptionsStartWithCapitalsAtLeast12PixelsHigh) {
  for (const char* lang : {"en_GB.UTF-8", "de_DE.UTF-8"}) {
    SCOPED_TRACE(lang);
    testsupport::ScopedEnv locale("LANG", lang);
    testsupport::RenderedGame run;
    run.game->rt->RunFrames(60);
    int checked = 0;
    for (engine::GameObject* go : run.game->scene->AllObjectsInHierarchyOrder()) {
      auto* label = go->GetComponent<engine::Localize>();
      if (!label || label->term.rfind("upgrades_", 0) != 0 || !label->term.ends_with("_info")) continue;
      SCOPED_TRACE(label->term);
      for (engine::Transform* t = &label->transform(); t; t = t->parent()) t->gameObject().SetActive(true);
      label->Apply();
      auto& text = *label->GetComponent<engine::ui::Text>();
      auto with = run.Shot("with");
      float alpha = text.color.a;
      text.color.a = 0;
      auto without = run.Shot("without");
      text.color.a = alpha;
      // The first glyph: the columns from the leftmost drawn one up to the first empty one.
      std::map<int, std::pair<float, float>> columns;  // x -> lowest and highest y drawn
      testsupport::ForEachChangedPixel(*with, *without, 24, [&](engine::Vector2 p) {
        auto [it, added] = columns.try_emplace(static_cast<int>(p.x), p.y, p.y);
        it->second = {std::min(it->second.first, p.y), std::max(it->second.second, p.y)};
      });
      ASSERT_FALSE(columns.empty()) << "\"" << text.text << "\" is not drawn";
      float lo = 1e9f, hi = -1e9f;
      for (int x = columns.begin()->first; columns.count(x); ++x) {
        lo = std::min(lo, columns[x].first);
        hi = std::max(hi, columns[x].second);
      }
      EXPECT_GE(hi - lo + 1, 12.f) << "the first letter of \"" << text.text << "\"";
      ++checked;
    }
    EXPECT_EQ(checked, 3);
  }
}

}  // namespace
