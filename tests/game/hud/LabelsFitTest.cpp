// Every label of the game scene fits its box in every language: each one is
// drawn on its own (its panel shown at rest) and its pixels stay inside its
// rectangle.
#include <gtest/gtest.h>

#include <string>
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
