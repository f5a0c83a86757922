/*
 * Loads the complete game scene and checks the main camera in it: where it stands at first, that
 * it moves away as insect deaths are published, and that the shadow distance stays at its height
 * plus the offset. Everything goes through the scene's own signal bus, so the wiring of the scene
 * is tested along with the components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildSettings.h"
#include "core/common/QvTime.h"
#include "core/signal/ISignal.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"
#include "game/flow/GameStatus.h"
#include "game/hud/MaxShadowDistanceController.h"
#include "game/insects/InsectDestroyMessage.h"
#include "support/GameScene.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;

TEST(GameSceneCamera, StandsAtItsStartPlacementAndPullsBackAsInsectsDie) {
  testsupport::TempDir dir;
  testsupport::GameScene game(dir.str());
  auto& rt = game.rt;
  engine::Scene& scene = *game.scene;
  rt->RunFrames(2);
  engine::Camera* cam = engine::Camera::main();
  ASSERT_NE(cam, nullptr);
  engine::Vector3 p = cam->transform().position();
  EXPECT_NEAR(p.x, 0, 1e-3f);
  EXPECT_NEAR(p.y, -20, 1e-3f);
  EXPECT_NEAR(p.z, -40, 1e-3f);
  auto* shadow = cam->gameObject().GetComponent<MaxShadowDistanceController>();
  ASSERT_NE(shadow, nullptr);
  EXPECT_NEAR(shadow->assets->shadowDistance, p.y + shadow->offset, 1e-3f);

  auto& bus = scene.container().Resolve<Quenvar::SDK::ISignal>();
  // Running sets the time scale to 1. While the game waits the scale is 0, and the camera would
  // not ease anywhere however many deaths were counted.
  bus.GetDispatcher<GameStatus>().Value(GameStatus::Running);
  // Fewer kills than the first world's eight insects: the level runs on.
  for (int i = 0; i < 5; ++i) bus.GetDispatcher<InsectDestroyMessage>().Value({{0, 0, 0}, true});
  rt->RunFrames(60);
  engine::Vector3 q = cam->transform().position();
  // Measured from the world's origin: the start at (0, -20, -40) is about 44.7 away, and the
  // camera has to gain at least half a unit.
  EXPECT_GT(glm::length(q), glm::length(p) + 0.5f);
  // The shadow distance trails the camera by a frame; once it stands still they agree.
  Quenvar::Sdk::QvTime::scale = 0;
  rt->RunFrames(2);
  q = cam->transform().position();
  EXPECT_NEAR(shadow->assets->shadowDistance, q.y + shadow->offset, 1e-3f);
  // The scale is static, so it is put back here for the tests that follow.
  Quenvar::Sdk::QvTime::scale = 1;
}
