// Texts of a panel shrink with their boxes while the panel plays its scale
// transition: read from the real scene's frames, mid-transition.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/common/QvTime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRenderer.h"
#include "support/GameScene.h"
#include "support/PlaySession.h"
#include "support/Player.h"
#include "support/TempDir.h"

namespace {

/// The real scene drawn offscreen at the window's size, with its UI.
class PanelTextScaleTest : public ::testing::Test {
 protected:
  PanelTextScaleTest() {
    game = std::make_unique<testsupport::GameScene>(
        dir.str(), true,
        [this](engine::Runtime& rt) {
          target = std::make_unique<engine::RenderSystem>(540, 960);
          rt.AddSystem(*target);
          ui = std::make_unique<engine::ui::UiRenderer>(*target);
        },
        true);
    player = std::make_unique<testsupport::Player>(*game->rt);
    game->rt->AddSystem(*player);
  }
  ~PanelTextScaleTest() override {
    game->rt->RemoveSystem(*player);
    game->rt->RemoveSystem(*target);
    Quenvar::Sdk::QvTime::scale = 1;
  }

  engine::Transform& MainBody() {
    for (engine::GameObject* go : game->scene->AllObjectsInHierarchyOrder())
      if (go->name() == "Body" && go->transform().parent() && go->transform().parent()->gameObject().name() == "MainPanel")
        return go->transform();
    throw std::runtime_error("no MainPanel/Body in the scene");
  }

  /// The frame as drawn, rows top first.
  std::shared_ptr<engine::Sprite> Shot(const std::string& name) {
    std::string path = (dir.path() / (name + ".png")).string();
    target->SaveScreenshot(path);
    return engine::Sprite::LoadPng(path);
  }

  /// Pixels that the shown texts change, outside every text's own
  /// rectangle on screen (widened by `slack` pixels): drawn once with the
  /// texts and once without them.
  int TextPixelsOutsideTheirBoxes(const std::string& name, float slack, int* textPixels) {
    target->Render();
    auto with = Shot(name + "-with");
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
    target->Render();
    auto without = Shot(name + "-without");
    for (auto [text, a] : hidden) text->color.a = a;
    int outside = 0, changed = 0;
    const int w = with->width(), h = with->height();
    for (int row = 0; row < h; ++row)
      for (int x = 0; x < w; ++x) {
        std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
        int diff = 0;
        for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(int(with->pixels()[i + c]) - int(without->pixels()[i + c])));
        if (diff <= 24) continue;  // anti-aliased fringes aside
        ++changed;
        engine::Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(h - 1 - row) + 0.5f);
        bool inside = false;
        for (const engine::Rect& b : boxes)
          inside = inside || (p.x >= b.min.x && p.x <= b.max.x && p.y >= b.min.y && p.y <= b.max.y);
        if (!inside) ++outside;
      }
    if (textPixels) *textPixels = changed;
    return outside;
  }

  testsupport::TempDir dir;
  std::unique_ptr<engine::RenderSystem> target;
  std::unique_ptr<engine::ui::UiRenderer> ui;
  std::unique_ptr<testsupport::GameScene> game;
  std::unique_ptr<testsupport::Player> player;
};

TEST_F(PanelTextScaleTest, MainPanelTextsShrinkInsideTheirBoxesWhileItHides) {
  game->rt->RunFrames(30);
  engine::Transform& body = MainBody();
  ASSERT_NEAR(body.localScale().x, 1, 1e-4f);
  int atRest = 0;
  EXPECT_EQ(TextPixelsOutsideTheirBoxes("rest", 3, &atRest), 0);
  EXPECT_GT(atRest, 500);  // the title, the labels and the button's word

  // Play: the Main panel scales down to nothing.
  player->Tap(testsupport::PlaySession::kPlay);
  for (int f = 0; f < 120 && !(body.localScale().x < 0.6f && body.localScale().x > 0.2f); ++f) game->rt->RunFrame();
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
