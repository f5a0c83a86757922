#include <gtest/gtest.h>

#include <memory>

#include "BuildSettings.h"
#include "core/common/Level.h"
#include "core/common/QvTime.h"
#include "core/signal/ISignal.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"
#include "game/flow/GameStatus.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/progression/InsectKillRewardState.h"
#include "game/progression/LevelProgressionMessage.h"
#include "kit/ui/UIItemExplosionCommand.h"
#include "support/GameScene.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;

TEST(GameSceneReward, AKillInTheGameSceneCountsPaysAndBurstsCoins) {
  testsupport::TempDir dir;
  testsupport::GameScene game(dir.str());
  auto& rt = game.rt;
  engine::Scene& scene = *game.scene;
  auto& state = scene.container().Resolve<InsectKillRewardState>();
  EXPECT_EQ(&state, &scene.container().Resolve<InsectKillRewardState>());

  auto& bus = scene.container().Resolve<Quenvar::SDK::ISignal>();
  bus.GetDispatcher<Quenvar::SDK::Level>().Value(Quenvar::SDK::Level(1, 0, 0, 0, false));
  bus.GetDispatcher<LevelProgressionMessage>().Value({3, 0});
  bus.GetDispatcher<GameStatus>().Value(GameStatus::Running);
  bus.GetDispatcher<InsectDestroyMessage>().Value({{0, -5, 0}, true});
  EXPECT_EQ(bus.GetDispatcher<LevelProgressionMessage>().Value().Progression,
            Quenvar::SDK::Progression(3, 1));
  EXPECT_EQ(state.RewardCount(), 1);
  EXPECT_EQ(state.CoinPerReward(), 3);  // the shipped curve's initial value
  auto burst = bus.GetDispatcher<Quenvar::IDS::UIItemExplosionCommand>().Value();
  EXPECT_EQ(burst.Type, Quenvar::IDS::UIItemExplosionType::Coins);
  EXPECT_EQ(burst.maxQuantity, 3);
  EXPECT_TRUE(burst.customPosition);
  rt->RunFrames(2);
  Quenvar::Sdk::QvTime::scale = 1;
}
