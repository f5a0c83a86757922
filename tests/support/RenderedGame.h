#pragma once
#include <memory>
#include <string>

#include "core/common/QvTime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiRenderer.h"
#include "support/GameScene.h"
#include "support/Player.h"
#include "support/TempDir.h"

namespace testsupport {

/// The real game scene as the runner starts it (through the boot scene,
/// with physics) over a fresh player-data folder, drawn offscreen at the
/// window's size with its UI, and a `Player` on the input path.
class RenderedGame {
 public:
  RenderedGame() {
    game = std::make_unique<GameScene>(
        dir.str(), true,
        [this](engine::Runtime& rt) {
          target = std::make_unique<engine::RenderSystem>(540, 960);
          rt.AddSystem(*target);
          ui = std::make_unique<engine::ui::UiRenderer>(*target);
        },
        true);
    player = std::make_unique<Player>(*game->rt);
    game->rt->AddSystem(*player);
  }
  ~RenderedGame() {
    game->rt->RemoveSystem(*player);
    game->rt->RemoveSystem(*target);
    ::Quenvar::Sdk::QvTime::scale = 1;  // the status controller sets it
  }
  RenderedGame(const RenderedGame&) = delete;
  RenderedGame& operator=(const RenderedGame&) = delete;

  /// Draws the frame again as it stands and reads it back, rows top first.
  std::shared_ptr<engine::Sprite> Shot(const std::string& name) {
    target->Render();
    std::string path = (dir.path() / (name + ".png")).string();
    target->SaveScreenshot(path);
    return engine::Sprite::LoadPng(path);
  }

  TempDir dir;
  std::unique_ptr<engine::RenderSystem> target;
  std::unique_ptr<engine::ui::UiRenderer> ui;
  std::unique_ptr<GameScene> game;
  std::unique_ptr<Player> player;  // leaves before the runtime
};

/// Screen pixels (y up) where two shots of the same size differ by more than
/// `threshold` (0 to 255) in a colour channel.
template <class Visit>
void ForEachChangedPixel(const engine::Sprite& a, const engine::Sprite& b, int threshold, Visit visit) {
  const int w = a.width(), h = a.height();
  for (int row = 0; row < h; ++row)
    for (int x = 0; x < w; ++x) {
      std::size_t i =
          (static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
      int diff = 0;
      for (int c = 0; c < 3; ++c) {
        int d = static_cast<int>(a.pixels()[i + c]) - static_cast<int>(b.pixels()[i + c]);
        diff = std::max(diff, d < 0 ? -d : d);
      }
      if (diff > threshold)
        visit(engine::Vector2(static_cast<float>(x) + 0.5f, static_cast<float>(h - 1 - row) + 0.5f));
    }
}

}  // namespace testsupport
