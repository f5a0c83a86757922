// Texts of a panel shrink with their boxes while the panel plays its scale
// transition: read from the real scene's frames, mid-transition.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/PlaySession.h"
#include "support/RenderedGame.h"

namespace {

class PanelTextScaleTest : public ::testing::Test {
 protected:
  engine::Transform& MainBody() {
    for (engine::GameObject* go : run.game->scene->AllObjectsInHierarchyOrder())
      if (go->name() == "Body" && go->transform().parent() &&
          go->transform().parent()->gameObject().name() == "MainPanel")
        return go->transform();
    throw std::runtime_error("no MainPanel/Body in the scene");
  }

  /// Pixels that the shown texts change, outside every text's own
  /// rectangle on screen (widened by `slack` pixels): drawn once with the
  /// texts and once without them.
  int TextPixelsOutsideTheirBoxes(const std::string& name, float slack, int* textPixels) {
    auto with = run.Shot(name + "-with");
    std::vector<engine::Rect> boxes;
    std::vector<std::pair<engine::ui::Text*, float>> hidden;
    for (engine::ui::Graphic* g : engine::ui::EventSystem::GraphicsInDrawOrder()) {
      auto* text = dynamic_cast<engine::ui::Text*>(g);
      auto* rt = text ? dynamic_cast<engine::RectTransform*>(&text->transform()) : nullptr;
      auto* canvas = text ? text->GetComponentInParent<engine::ui::Canvas>() : nullptr;
      if (!rt || !canvas) continue;
      engine::Rect r = rt->worldRect();
      float f = canvas->scaleFactor();
      boxes.push_back({r.min * f - engine::Vector2(slack), r.max * f + engine::Vector2(slack)});
      hidden.emplace_back(text, text->color.a);
      text->color.a = 0;
    }
    auto without = run.Shot(name + "-without");
    for (auto [text, a] : hidden) text->color.a = a;
    int outside = 0, changed = 0;
    // Anti-aliased fringes aside.
    testsupport::ForEachChangedPixel(*with, *without, 24, [&](engine::Vector2 p) {
      ++changed;
      bool inside = false;
      for (const engine::Rect& b : boxes)
        inside = inside || (p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y);
      if (!inside) ++outside;
    });
    if (textPixels) *textPixels = changed;
    return outside;
  }

  testsupport::RenderedGame run;
};

TEST_F(PanelTextScaleTest, MainPanelTextsShrinkInsideTheirBoxesWhileItHides) {
  run.game->rt->RunFrames(30);
  engine::Transform& body = MainBody();
  ASSERT_NEAR(body.localScale().x, 1, 1e-4f);
  int atRest = 0;
  EXPECT_EQ(TextPixelsOutsideTheirBoxes("rest", 3, &atRest), 0);
  EXPECT_GT(atRest, 500);  // the title, the labels and the button's word

  // Play: the Main panel scales down to nothing.
  run.player->Tap(testsupport::PlaySession::kPlay);
  for (int f = 0; f < 120 && !(body.localScale().x < 0.6f && body.localScale().x > 0.2f); ++f)
    run.game->rt->RunFrame();
  float scale = body.localScale().x;
  ASSERT_LT(scale, 0.6f);
  ASSERT_GT(scale, 0.2f);
  int midway = 0;
  EXPECT_EQ(TextPixelsOutsideTheirBoxes("midway", 3, &midway), 0) << "at scale " << scale;
  // Still drawn, smaller: fewer text pixels than at full size.
  EXPECT_GT(midway, 20);
  EXPECT_LT(midway, atRest);
}

}  // namespace
