#include <gtest/gtest.h>

#include <memory>

#include "BuildSettings.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialTransformContainer.h"
#include "support/TempDir.h"

TEST(TutorialScene, TheCompositionRootBindsTheSceneArrowAndOneRegistry) {
  testsupport::TempDir dir;
  engine::Application::setPersistentDataPath(dir.str());
  engine::Runtime::Options o;
  o.assetsRoot = build_settings::kAssetsDir;
  engine::Runtime rt(std::move(o));
  Quenvar::Game::RegisterGameTypes(rt.types());
  engine::Scene& scene = rt.LoadSceneNow(1);
  auto& arrow = scene.container().Resolve<Quenvar::Game::TutorialArrow>();
  EXPECT_EQ(&arrow.gameObject(), scene.Find("Canvas/Tutorial/TutorialArrow"));
  EXPECT_FALSE(arrow.gameObject().activeSelf());  // hidden from its injection on
  auto& registry = scene.container().Resolve<Quenvar::Game::TutorialTransformContainer>();
  EXPECT_EQ(&registry, &scene.container().Resolve<Quenvar::Game::TutorialTransformContainer>());
  rt.RunFrames(3);
  EXPECT_FALSE(arrow.gameObject().activeSelf());
}
