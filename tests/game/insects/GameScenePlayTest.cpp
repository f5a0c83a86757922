// Play in the real game scene: agents walk, walls are drawn through the
// input path, and only physics decides who is shoved and who dies.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/Level.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/Handle.h"
#include "engine/time/Time.h"
#include "game/flow/GameStatus.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/progression/LevelProgressionMessage.h"
#include "game/spawning/SpawnLines.h"
#include "support/GameScene.h"
#include "support/PlaySession.h"
#include "support/Player.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;

namespace {

class GameScenePlay : public ::testing::Test {
 protected:
  /// A new game over a fresh data folder of its own.
  void Start(const std::string& folder = "data") {
    play.reset();  // one runtime at a time
    play = std::make_unique<testsupport::PlaySession>(dir.str() + "/" + folder);
    game = play->game.get();
    player = play->player.get();
    ASSERT_EQ(Status(), GameStatus::Running);
  }
  void RunSeconds(double s) { play->RunSeconds(s); }
  Quenvar::SDK::ISignal& Bus() { return play->Bus(); }
  GameStatus Status() { return play->Status(); }
  int Kills() { return play->Kills(); }
  void RunUntilTheLevelEnds(double limit) { play->RunUntilTheLevelEnds(limit); }
  static engine::Vector2 Where(const engine::Component& c) {
    engine::Vector3 p = c.transform().position();
    return {p.x, p.y};
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::PlaySession> play;
  testsupport::GameScene* game = nullptr;
  testsupport::Player* player = nullptr;
};

}  // namespace

TEST_F(GameScenePlay, AWallDrawnInFrontOfAWalkingInsectShovesItBackAndItWalksOnOnceFree) {
  Start();
  // A small ant on open ground, clear of the logs above and beside it.
  Bus().GetDispatcher<SpawnerInsectIdMessage>().Value({{0, InsectTypeId::SmallAnt, 0}, {-7, -11, 0}, false});
  RunSeconds(1.2);  // it has its destination and walks
  InsectManager* insect = nullptr;
  for (InsectManager* m : player->Insects())
    if (glm::length(Where(*m) - engine::Vector2(-7, -11)) < 2) insect = m;
  ASSERT_NE(insect, nullptr);
  engine::Handle<InsectManager> ant(insect);
  const engine::Vector2 before = Where(*insect);
  player->Stroke({{before.x - 2.f, before.y - 1.5f, 0}, {before.x + 2.f, before.y - 1.5f, 0}});
  RunSeconds(2.5);
  ASSERT_TRUE(ant);
  EXPECT_GT(Where(*ant).y, before.y + 1.f) << "the wall carried it back toward where it came from";
  // The wall lives 5 s; once it is gone the insect walks toward the nest again.
  RunSeconds(4);
  ASSERT_TRUE(ant);
  const float freed = Where(*ant).y;
  RunSeconds(1);
  ASSERT_TRUE(ant);
  EXPECT_LT(Where(*ant).y, freed - 1.f);
}

TEST_F(GameScenePlay, AnInsectShovedIntoAKillObstacleIsCrushedAndCounted) {
  Start();
  std::vector<engine::Vector3> deaths;
  auto sub = Bus().GetObservable<InsectDestroyMessage>().Subscribe([&](const InsectDestroyMessage& m) {
    if (m.active) deaths.push_back(m.position);
  });
  player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  for (int f = 0; f < 60 * 45 && deaths.empty(); ++f) game->rt->RunFrame();
  sub.Dispose();
  // One wall may carry two insects in at once.
  ASSERT_GE(deaths.size(), 1u);
  EXPECT_EQ(Kills(), static_cast<int>(deaths.size()));
  // It died against one of the kill areas, where the wall had carried it.
  bool atAnArea = false;
  for (const engine::Bounds& b : player->KillAreas()) {
    engine::Vector3 lo = b.min() - engine::Vector3(0.8f), hi = b.max() + engine::Vector3(0.8f);
    const engine::Vector3 d = deaths[0];
    atAnArea |= d.x >= lo.x && d.x <= hi.x && d.y >= lo.y && d.y <= hi.y;
  }
  EXPECT_TRUE(atAnArea) << deaths[0].x << ", " << deaths[0].y;
  EXPECT_FALSE(player->recorded().empty());
}

TEST_F(GameScenePlay, ALightWallShovesASmallAntButAHeavierOneCarriesItBack) {
  Start();
  // Two insects side by side on the cheapest ground, where a wall has the
  // least push: a small ant and a medium one.
  auto& spawn = Bus().GetDispatcher<SpawnerInsectIdMessage>();
  spawn.Value({{0, InsectTypeId::SmallAnt, 0}, {-7, -10, 0}, false});
  spawn.Value({{0, InsectTypeId::MediumAnt, 0}, {7, -10, 0}, false});
  RunSeconds(1.2);  // they have their destinations and walk
  InsectManager* small = nullptr;
  InsectManager* medium = nullptr;
  for (InsectManager* m : player->Insects()) {
    engine::Vector2 at = Where(*m);
    if (at.y > -12 && at.y < -8) (at.x < 0 ? small : medium) = m;
  }
  ASSERT_NE(small, nullptr);
  ASSERT_NE(medium, nullptr);
  ASSERT_GT(medium->GetComponent<engine::Rigidbody2D>()->mass(), small->GetComponent<engine::Rigidbody2D>()->mass());
  engine::Handle<InsectManager> s(small), m(medium);
  const engine::Vector2 s0 = Where(*small), m0 = Where(*medium);
  // One wall each, on the Regular ground, 1.5 below.
  player->Stroke({{s0.x - 1.5f, s0.y - 1.5f, 0}, {s0.x + 1.5f, s0.y - 1.5f, 0}});
  player->Stroke({{m0.x - 1.5f, m0.y - 1.5f, 0}, {m0.x + 1.5f, m0.y - 1.5f, 0}});
  // The small ant is carried back above where it stood; the medium one never
  // is, and walks on, wall and all.
  float smallHighest = s0.y, mediumHighest = m0.y;
  for (int f = 0; f < 180 && s && m; ++f) {
    game->rt->RunFrame();
    smallHighest = std::max(smallHighest, Where(*s).y);
    mediumHighest = std::max(mediumHighest, Where(*m).y);
  }
  ASSERT_TRUE(s);
  ASSERT_TRUE(m);
  EXPECT_GT(smallHighest, s0.y + 0.3f);
  EXPECT_LE(mediumHighest, m0.y + 0.05f);
  EXPECT_LT(Where(*m).y, m0.y - 0.5f);
}

TEST_F(GameScenePlay, LevelOneIsWonByAPlayerWhoDrawsWellAndPays) {
  Start();
  player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  RunUntilTheLevelEnds(90);
  ASSERT_EQ(Status(), GameStatus::Win) << Kills() << " kills";
  EXPECT_EQ(Kills(), Bus().GetDispatcher<LevelProgressionMessage>().Value().Progression.Total);
  // COLLECT pays the kills; the next world follows.
  auto& wallet = game->Get<Quenvar::SDK::IWallet>();
  const int coins = wallet.Fortune(Quenvar::SDK::WalletCurrency::Coin);
  player->think = nullptr;
  player->Wait(60);
  player->Tap(testsupport::PlaySession::kPlay);  // COLLECT sits where Play does
  RunSeconds(1.5);
  // Level 1 pays the reward curve's initial 3 coins a kill.
  EXPECT_EQ(wallet.Fortune(Quenvar::SDK::WalletCurrency::Coin), coins + 3 * Kills());
  RunSeconds(2);
  EXPECT_EQ(Bus().GetDispatcher<Quenvar::SDK::Level>().Value().Number, 2);
  // The input that won, for the headless replay kept beside the end-to-end tests.
  if (const char* out = std::getenv("ANTWALL_RECORD_WIN")) player->Save(out);
}

TEST_F(GameScenePlay, LevelOneIsLostByAPlayerWhoDrawsNothingOrDrawsBadly) {
  struct Case {
    const char* name;
    std::function<void(testsupport::Player&)> think;
  };
  const Case cases[] = {
      {"nothing", nullptr},
      // Walls across the empty top corners, far from every insect's way.
      {"badly",
       [](testsupport::Player& p) {
         p.Stroke({{-9.5f, 20, 0}, {-7.5f, 20, 0}});
         p.Wait(90);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Start(c.name);
    player->think = c.think;
    RunUntilTheLevelEnds(90);
    EXPECT_EQ(Status(), GameStatus::Fail);
    EXPECT_LT(Kills(), Bus().GetDispatcher<LevelProgressionMessage>().Value().Progression.Total);
  }
}
