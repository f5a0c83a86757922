#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "core/storage/IDocumentDB.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/flow/GameStatus.h"
#include "game/tutorial/TutorialStep.h"
#include "support/GameScene.h"
#include "support/PlaySession.h"
#include "support/TempDir.h"

using Quenvar::Game::GameStatus;
using Quenvar::SDK::WalletCurrency;

namespace {

/// A level of the game past the tutorial, Play pressed, in which the player
/// draws wall after wall until the material runs out.
class GameSceneOutOfWallsTest : public ::testing::Test {
 protected:
  GameSceneOutOfWallsTest() {
    {
      testsupport::GameScene game(data);
      game.Get<Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>().Set<Quenvar::Game::TutorialStep>(
          "tuto.step", Quenvar::Game::TutorialStep::Completed);
      game.rt->RunFrame();
    }
    play = std::make_unique<testsupport::PlaySession>(data);
  }
  int Ham() { return play->game->Get<Quenvar::SDK::IWallet>().Fortune(WalletCurrency::Ham); }
  bool MessageShown() {
    return play->game->scene->Find("Canvas/BattlePanel/Body/OutOfWalls/Message")->activeSelf();
  }
  /// Long zigzag strokes near the bottom of the ground until no material is left.
  void DrawUntilOutOfWalls() {
    play->player->think = [this](testsupport::Player& p) {
      if (Ham() > 0)
        p.Stroke(
            {{-6, -12.5f, 0}, {6, -12.5f, 0}, {6, -10.5f, 0}, {-6, -10.5f, 0}, {-6, -8.5f, 0}, {6, -8.5f, 0}},
            6);
    };
    for (int f = 0; f < 20 * 60 && Ham() > 0; ++f) play->game->rt->RunFrame();
    play->player->think = nullptr;
    play->RunSeconds(0.1);  // the last stroke lets go
  }

  testsupport::TempDir dir;
  std::string data = dir.str();
  std::unique_ptr<testsupport::PlaySession> play;
};

}  // namespace

TEST_F(GameSceneOutOfWallsTest, TheMessageShowsAtNoMaterialAndGoesWhenARefillComes) {
  ASSERT_EQ(play->Status(), GameStatus::Running);
  EXPECT_FALSE(MessageShown());
  DrawUntilOutOfWalls();
  ASSERT_EQ(play->Status(), GameStatus::Running);
  ASSERT_EQ(Ham(), 0);
  EXPECT_TRUE(MessageShown());
  // The refill waits a second after the last spending, then pays a unit each half second.
  for (int f = 0; f < 3 * 60 && Ham() == 0; ++f) play->game->rt->RunFrame();
  ASSERT_EQ(Ham(), 1);
  EXPECT_FALSE(MessageShown());
}

TEST_F(GameSceneOutOfWallsTest, AMessageLeftFromTheLastLevelIsGoneWhenTheNextStarts) {
  DrawUntilOutOfWalls();
  ASSERT_TRUE(MessageShown());
  // The level is won at once; the game stops, and the message with it.
  play->Bus().GetDispatcher<GameStatus>().Value(GameStatus::Win);
  play->RunSeconds(0.7);
  play->player->Tap(testsupport::PlaySession::kPlay);  // COLLECT
  play->RunSeconds(2.5);
  ASSERT_EQ(play->Status(), GameStatus::Win);
  ASSERT_TRUE(MessageShown());                         // nothing took it down while the game stood
  play->player->Tap(testsupport::PlaySession::kPlay);  // PLAY
  play->RunSeconds(0.1);
  ASSERT_EQ(play->Status(), GameStatus::Running);
  EXPECT_FALSE(MessageShown());
  play->RunSeconds(1);  // the message's watch has started and finds material
  EXPECT_FALSE(MessageShown());
}

// Running out plays the message's feedback: the message pops in and the
// material bar shakes, each back at rest once the effect is over.
TEST_F(GameSceneOutOfWallsTest, RunningOutPopsTheMessageInAndShakesTheMaterialBar) {
  engine::Scene& scene = *play->game->scene;
  engine::GameObject* message = scene.Find("Canvas/BattlePanel/Body/OutOfWalls/Message");
  engine::GameObject* bar = scene.Find("Canvas/BattlePanel/Body/Walls");
  auto* player = scene.Find("Canvas/BattlePanel/Body/OutOfWalls")->GetComponent<engine::FeedbackPlayer>();
  ASSERT_NE(player, nullptr);
  struct Effect {
    const char* what;
    std::function<float()> read;  // the value the effect moves
  };
  const Effect effects[] = {
      {"message scale", [&] { return message->transform().localScale().x; }},
      {"bar position", [&] { return bar->transform().localPosition().x; }},
  };
  float rest[2];
  for (int i = 0; i < 2; ++i) rest[i] = effects[i].read();

  play->player->think = [this](testsupport::Player& p) {
    if (Ham() > 0)
      p.Stroke(
          {{-6, -12.5f, 0}, {6, -12.5f, 0}, {6, -10.5f, 0}, {-6, -10.5f, 0}, {-6, -8.5f, 0}, {6, -8.5f, 0}},
          6);
  };
  for (int f = 0; f < 20 * 60 && !MessageShown(); ++f) play->game->rt->RunFrame();
  play->player->think = nullptr;
  ASSERT_TRUE(MessageShown());
  EXPECT_EQ(player->playCount(), 1);

  float farthest[2] = {0, 0};
  for (int f = 0; f < 30; ++f) {  // half a second
    play->game->rt->RunFrame();
    for (int i = 0; i < 2; ++i) farthest[i] = std::max(farthest[i], std::abs(effects[i].read() - rest[i]));
  }
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(effects[i].what);
    EXPECT_GT(farthest[i], i == 0 ? 0.05f : 2.f);
    EXPECT_EQ(effects[i].read(), rest[i]);
  }
}
