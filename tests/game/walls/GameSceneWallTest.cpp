#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "core/common/QvTime.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/input/InputScript.h"
#include "engine/loop/Runtime.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/platform/Application.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/bootstrap/GameTypes.h"
#include "game/flow/GameStatus.h"
#include "game/walls/Wall.h"
#include "support/GameScene.h"
#include "support/TempDir.h"

using Quenvar::SDK::WalletCurrency;

namespace {

/// The real game scene with both physics worlds, as the runner builds it,
/// fed by a script of mouse events.
class GameSceneWallTest : public ::testing::Test {
 protected:
  GameSceneWallTest() = default;
  ~GameSceneWallTest() override { Quenvar::Sdk::QvTime::scale = 1; }  // the status controller sets it

  /// Clicks Play at 0.5 s, then strokes across the ground at y = -12.5 from
  /// x = -6 to 6, one sample a frame from 1 s, and lets go.
  void Play() {
    engine::Camera& cam = *engine::Camera::main();
    nlohmann::json events = nlohmann::json::array();
    events.push_back({{"t", 0.5}, {"type", "press"}, {"x", 270}, {"y", 210}});
    events.push_back({{"t", 0.6}, {"type", "release"}});
    double t = 1.0;
    for (int i = 0; i <= 24; ++i, t += 1 / 60.0) {
      engine::Vector3 s = cam.WorldToScreenPoint({-6 + 0.5f * static_cast<float>(i), -12.5f, 0});
      events.push_back({{"t", t}, {"type", i == 0 ? "press" : "move"}, {"x", s.x}, {"y", s.y}});
    }
    events.push_back({{"t", t}, {"type", "release"}});
    script = std::make_unique<engine::InputScript>(rt->input(), engine::InputScript::Parse(events, "stroke"));
    rt->AddSystem(*script);
  }
  void RunUntil(double seconds) {
    while (engine::Time::unscaledTime() < seconds) rt->RunFrame();
  }
  std::vector<Quenvar::Game::Wall*> Walls() const {
    std::vector<Quenvar::Game::Wall*> walls;
    for (engine::GameObject* go : scene->AllObjectsInHierarchyOrder())
      if (auto* w = go->GetComponent<Quenvar::Game::Wall>()) walls.push_back(w);
    return walls;
  }
  int Ham() { return scene->container().Resolve<Quenvar::SDK::IWallet>().Fortune(WalletCurrency::Ham); }

  testsupport::TempDir dir;
  testsupport::GameScene game{dir.str(), true};
  std::unique_ptr<engine::Runtime>& rt = game.rt;
  engine::Scene* scene = game.scene;
  std::unique_ptr<engine::InputScript> script;  // leaves before the runtime
};

}  // namespace

TEST_F(GameSceneWallTest, AStrokeOnTheGroundBecomesAPushedWallThatLivesOutItsLife) {
  Play();
  RunUntil(0.95);
  auto& status = scene->container().Resolve<Quenvar::SDK::ISignal>().GetDispatcher<Quenvar::Game::GameStatus>();
  ASSERT_EQ(status.Value(), Quenvar::Game::GameStatus::Running);
  int before = Ham();
  EXPECT_GE(before, 50);  // the level's start amount, maybe one refilled unit

  RunUntil(1.0 + 26 / 60.0);
  std::vector<Quenvar::Game::Wall*> walls = Walls();
  ASSERT_EQ(walls.size(), 1u);
  Quenvar::Game::Wall& wall = *walls[0];
  EXPECT_TRUE(wall.IsReleased());
  EXPECT_NEAR(before - Ham(), 12, 1);  // 12 units of Regular ground at cost 1
  EXPECT_NEAR(wall.PathLength(), 12, 0.1);

  engine::Handle<engine::GameObject> go(wall.gameObject());
  engine::Vector2 released = wall.GetComponent<engine::Rigidbody2D>()->position();
  RunUntil(2.5);
  ASSERT_TRUE(go);
  engine::Vector2 moved = go->GetComponent<engine::Rigidbody2D>()->position() - released;
  EXPECT_GT(moved.y, 1);  // pushed up the ground
  EXPECT_NEAR(moved.x, 0, 0.05);

  RunUntil(1.5 + 5.2);  // the Life track's 5 s from its release
  EXPECT_FALSE(go);
  EXPECT_TRUE(Walls().empty());
}

TEST_F(GameSceneWallTest, AWinRemovesTheWallBeingDrawn) {
  Play();
  RunUntil(1.2);
  ASSERT_EQ(Walls().size(), 1u);
  EXPECT_FALSE(Walls()[0]->IsReleased());
  scene->container().Resolve<Quenvar::SDK::ISignal>().GetDispatcher<Quenvar::Game::GameStatus>().Value(
      Quenvar::Game::GameStatus::Win);
  rt->RunFrame();
  EXPECT_TRUE(Walls().empty());
}
