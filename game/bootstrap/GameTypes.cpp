#include "game/bootstrap/GameTypes.h"

#include "core/common/AsyncLoadingScene.h"
#include "core/common/LevelGoVisibleFromRenderer.h"
#include "core/storage/DAOTestInstaller.h"
#include "core/storage/SqlManager.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/flow/GameStatusButtonDispatcher.h"
#include "game/flow/GameStatusController.h"
#include "game/progression/IdleLevelStateRenderer.h"
#include "kit/KitTypes.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "game/bootstrap/GameInstaller.h"
#include "engine/spline/SplineTypes.h"
#include "engine/nav/NavTypes.h"
#include "game/walls/DrawWallController.h"
#include "game/walls/DrawingZone.h"
#include "game/walls/Wall.h"
#include "game/walls/WallDrawingInputController.h"
#include "game/walls/HammerRefillController.h"

namespace Quenvar::Game {

void RegisterGameTypes(engine::TypeRegistry& types) {
  engine::RegisterEngineTypes(types);
  engine::ui::RegisterUiTypes(types);
  Quenvar::SDK::RegisterKitTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterSplineTypes(types);
  engine::RegisterNavTypes(types);
  types.RegisterComponent<Quenvar::Sdk::AsyncLoadingScene>("AsyncLoadingScene").Method(
      "StartLoad", &Quenvar::Sdk::AsyncLoadingScene::StartLoad);
  types.RegisterComponent<Quenvar::SDK::Quenvar::SDK::Storage::SqlManager>("SqlManager");
  types.RegisterComponent<Quenvar::SDK::LevelGoVisibleFromRenderer>("LevelGoVisibleFromRenderer");
  types.RegisterComponent<Quenvar::SDK::DAO::Test::DAOTestInstaller>("DAOTestInstaller");
  types.RegisterAsset<Settings>("Settings");
  types.RegisterAsset<DrawingZoneProfile>("DrawingZoneProfile");
  types.RegisterComponent<DrawingZone>("DrawingZone");
  types.RegisterComponent<Wall>("Wall");
  types.RegisterComponent<WallPusher>("WallPusher");
  types.RegisterComponent<WallLife>("WallLife");
  types.RegisterComponent<DrawWallController>("DrawWallController");
  types.RegisterComponent<WallDrawingInputController>("WallDrawingInputController");
  types.RegisterComponent<HammerRefillController>("HammerRefillController");
  types.RegisterComponent<GameInstaller>("GameInstaller");
  types.RegisterComponent<GameStatusController>("GameStatusController");
  types.RegisterComponent<GameStatusButtonDispatcher>("GameStatusButtonDispatcher");
  types.RegisterComponent<IdleLevelStateRenderer>("IdleLevelStateRenderer");
  types.RegisterComponent<IdleLevelUpgradeButton>("IdleLevelUpgradeButton");
  types.RegisterComponent<UIBottomBarNotification>("UIBottomBarNotification");
}

}  // namespace Quenvar::Game
