// The interface a player meets is drawn from the art: the action button
// looks pressed while the finger holds it, upgrade buttons are green when
// affordable and grey otherwise, and coin counts show the coin icon.
#include <gtest/gtest.h>

#include <string>

#include "core/economy/IWallet.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/PlaySession.h"
#include "support/RenderedGame.h"

namespace {

using Quenvar::SDK::WalletCurrency;

class GameSceneArt : public ::testing::Test {
 protected:
  GameSceneArt() { run.game->rt->RunFrames(60); }  // the Main panel is in

  engine::GameObject& Object(const char* path) {
    engine::GameObject* go = run.game->scene->Find(path);
    EXPECT_NE(go, nullptr) << path;
    return *go;
  }
  std::string SpriteOf(const char* path) {
    return Object(path).GetComponent<engine::ui::Image>()->sprite.path();
  }
  /// Pixels that differ between two shots inside a screen rectangle and outside it.
  static std::pair<int, int> Changed(const engine::Sprite& a, const engine::Sprite& b, engine::Rect inside) {
    int in = 0, out = 0;
    testsupport::ForEachChangedPixel(a, b, 24,
                                     [&](engine::Vector2 p) { (inside.Contains(p) ? in : out) += 1; });
    return {in, out};
  }

  testsupport::RenderedGame run;
};

TEST_F(GameSceneArt, PlayLooksPressedWhileTheFingerHoldsIt) {
  const char* play = "Canvas/MainPanel/Body/StartButton";
  EXPECT_EQ(SpriteOf(play), "sprites/ui/button_orange_up.json");
  auto up = run.Shot("up");
  engine::InputSystem& input = run.game->rt->input();
  input.PushMouseButton(true, testsupport::PlaySession::kPlay.x, testsupport::PlaySession::kPlay.y);
  run.game->rt->RunFrame();
  EXPECT_EQ(SpriteOf(play), "sprites/ui/button_orange_down.json");
  auto down = run.Shot("down");
  // The button is 560 x 200 units (280 x 100 pixels) around (270, 210).
  auto [in, out] = Changed(*up, *down, {{128, 158}, {412, 262}});
  EXPECT_GT(in, 2000) << "the face and its label move down";
  EXPECT_EQ(out, 0);
  input.PushMouseButton(false, 10, 900);  // released away: no level starts
  run.game->rt->RunFrame();
  EXPECT_EQ(SpriteOf(play), "sprites/ui/button_orange_up.json");
}

TEST_F(GameSceneArt, UpgradeButtonsAreGreenWhenAffordableAndGreyOtherwise) {
  const char* hammer = "Canvas/MainPanel/Body/Upgrades/Hammer";
  EXPECT_EQ(SpriteOf(hammer), "sprites/ui/button_grey_up.json");
  auto grey = run.Shot("grey");
  run.game->Get<Quenvar::SDK::IWallet>().Set(WalletCurrency::Coin, 500);
  run.game->rt->RunFrames(2);
  EXPECT_EQ(SpriteOf(hammer), "sprites/ui/button_green_up.json");
  auto green = run.Shot("green");
  // The card: 280 x 240 units around (-320, 760) from the bottom centre.
  engine::Rect card{{40, 320}, {180, 440}};
  auto [in, out] = Changed(*grey, *green, card);
  EXPECT_GT(in, 4000);
  // The hammer card's face turned green where it was grey.
  auto at = [](const engine::Sprite& s, int x, int y) {
    const std::size_t i =
        (static_cast<std::size_t>(s.height() - 1 - y) * static_cast<std::size_t>(s.width()) +
         static_cast<std::size_t>(x)) *
        4;
    return engine::Vector3(s.pixels()[i], s.pixels()[i + 1], s.pixels()[i + 2]);
  };
  engine::Vector3 g = at(*green, 60, 360), before = at(*grey, 60, 360);
  EXPECT_GT(g.y, g.x + 30) << "green";
  EXPECT_LT(std::abs(before.x - before.y), 20.f) << "grey";
}

TEST_F(GameSceneArt, CoinCountShowsTheCoinIconBeforeItsDigits) {
  engine::ui::Text& coins = *Object("Canvas/MainPanel/Body/Coins").GetComponent<engine::ui::Text>();
  run.game->Get<Quenvar::SDK::IWallet>().Set(WalletCurrency::Coin, 7);
  run.game->rt->RunFrames(60);
  EXPECT_EQ(coins.text, "<sprite index=3> 7");
  auto with = run.Shot("with");
  coins.text = "7";
  auto without = run.Shot("without");
  // Gold ink appears left of the digit, inside the counter's box (the top right corner).
  int gold = 0;
  testsupport::ForEachChangedPixel(*with, *without, 40, [&](engine::Vector2 p) {
    const std::size_t i = (static_cast<std::size_t>(with->height() - 1 - static_cast<int>(p.y)) *
                               static_cast<std::size_t>(with->width()) +
                           static_cast<std::size_t>(p.x)) *
                          4;
    const auto* px = &with->pixels()[i];
    if (p.x > 320 && p.y > 880 && px[0] > 200 && px[1] > 130 && px[2] < 110) ++gold;
  });
  EXPECT_GT(gold, 200);
}

}  // namespace
