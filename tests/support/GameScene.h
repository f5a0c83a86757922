#pragma once
#include <functional>
#include <memory>
#include <string>

#include "BuildSettings.h"
#include "engine/loop/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/queries/Physics.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"

namespace testsupport {

/// The real game scene over a player-data folder, loaded at once; with
/// `physics`, the navigation and both physics worlds the runner adds. With
/// `boot`, the scene comes through the boot scene frame by frame as in the
/// runner, so the clock agrees with a headless run of the same input.
/// Members go in reverse: the systems leave before their runtime.
class GameScene {
 public:
  explicit GameScene(const std::string& dataDir, bool physics = false,
                     const std::function<void(engine::Runtime&)>& beforeLoad = {}, bool boot = false) {
    engine::Application::setPersistentDataPath(dataDir);
    engine::Runtime::Options o;
    o.assetsRoot = build_settings::kAssetsDir;
    rt = std::make_unique<engine::Runtime>(std::move(o));
    Quenvar::Game::RegisterGameTypes(rt->types());
    if (physics) {
      navigation = std::make_unique<engine::Navigation>(*rt);
      physics2d = std::make_unique<engine::Physics2D>(*rt);
      queries = std::make_unique<engine::Physics>(*rt);
    }
    if (beforeLoad) beforeLoad(*rt);
    if (!boot) {
      scene = &rt->LoadSceneNow(1);
      return;
    }
    rt->LoadSceneNow(0);
    for (int i = 0; i < 600 && rt->ActiveScene().name() != "game"; ++i) rt->RunFrame();
    scene = &rt->ActiveScene();
  }
  template <class T>
  T& Get() {
    return scene->container().Resolve<T>();
  }

  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<engine::Navigation> navigation;
  std::unique_ptr<engine::Physics2D> physics2d;
  std::unique_ptr<engine::Physics> queries;
  engine::Scene* scene = nullptr;
};

}  // namespace testsupport
