#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "BuildSettings.h"
#include "engine/loop/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/queries/Physics.h"
#include "engine/scene/Scene.h"
#include "core/storage/DocumentDB.h"
#include "core/storage/IDocumentDB.h"
#include "core/storage/SqlDatabase.h"
#include "game/bootstrap/GameTypes.h"
#include "game/levels/Levels.h"
#include "game/progression/IdleLevel.h"
#include "game/tutorial/TutorialStep.h"

namespace testsupport {

/// Stores `step` as the tutorial's step in a player-data folder, as the game
/// would have left it, before any scene opens the folder.
inline void StoreTutorialStep(const std::string& dataDir, ::Quenvar::Game::TutorialStep step) {
  namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;
  std::filesystem::create_directories(dataDir);
  // The game scene's SqlManager names this file.
  Storage::SqlDatabase db(std::filesystem::path(dataDir) / "antwall.db");
  Storage::DocumentDB store(db, build_settings::kDocumentHashKey);
  store.Set<::Quenvar::Game::TutorialStep>("tuto.step", step);
  store.Flush();
}

/// How a test meets the tutorial: `Completed` (the default) stores the end of
/// the tutorial before the scene loads, so tests of other behaviour play as a
/// player who has finished it; `AsStored` leaves the folder as it is, so a
/// fresh folder runs the tutorial from its first step.
enum class Tutorial { Completed, AsStored };

/// The real game scene over a player-data folder, loaded at once; with
/// `physics`, the navigation and both physics worlds the runner adds. With
/// `boot`, the scene comes through the boot scene frame by frame as in the
/// runner, so the clock agrees with a headless run of the same input. The
/// tutorial is completed unless `tutorial` says otherwise.
/// Members go in reverse: the systems leave before their runtime.
class GameScene {
 public:
  explicit GameScene(const std::string& dataDir, bool physics = false,
                     const std::function<void(engine::Runtime&)>& beforeLoad = {}, bool boot = false,
                     Tutorial tutorial = Tutorial::Completed) {
    if (tutorial == Tutorial::Completed) StoreTutorialStep(dataDir, ::Quenvar::Game::TutorialStep::Completed);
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

/// Upgrade levels of the three tracks.
struct Upgrades {
  int hammer = 0, life = 0, force = 0;
};

/// Leaves a player-data folder as a player would who reached `world` with
/// `upgrades` bought: the real scene is loaded over it once, the values are
/// stored through the game's own services, and the store is flushed.
inline void StoreProgress(const std::string& dataDir, int world, Upgrades upgrades) {
  GameScene game(dataDir);
  game.Get<::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>().Set<std::int32_t>(
      ::Quenvar::Game::LevelSignalController::kWorldKey, world);
  auto& group = game.Get<::Quenvar::Game::IdleLevelGroup>();
  const std::pair<::Quenvar::Game::IdleLevelId, int> levels[] = {{::Quenvar::Game::IdleLevelId::Hammer, upgrades.hammer},
                                                                  {::Quenvar::Game::IdleLevelId::Life, upgrades.life},
                                                                  {::Quenvar::Game::IdleLevelId::Force, upgrades.force}};
  for (auto [id, level] : levels) {
    ::Quenvar::Game::IdleLevel& track = *group.Get(id);
    track.Reset();
    for (int i = 0; i < level; ++i) track.Inc();
  }
  game.rt->RunFrame();  // the store writes what changed
}

}  // namespace testsupport
