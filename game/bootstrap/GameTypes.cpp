#include "game/bootstrap/GameTypes.h"

#include "core/common/AsyncLoadingScene.h"
#include "core/common/LevelGoVisibleFromRenderer.h"
#include "core/storage/DAOTestInstaller.h"
#include "core/storage/SqlManager.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "game/bootstrap/GameInstaller.h"

namespace Quenvar::Game {

void RegisterGameTypes(engine::TypeRegistry& types) {
  engine::RegisterPhysicsTypes(types);
  types.RegisterComponent<Quenvar::Sdk::AsyncLoadingScene>("AsyncLoadingScene").Method(
      "StartLoad", &Quenvar::Sdk::AsyncLoadingScene::StartLoad);
  types.RegisterComponent<Quenvar::SDK::Quenvar::SDK::Storage::SqlManager>("SqlManager");
  types.RegisterComponent<Quenvar::SDK::LevelGoVisibleFromRenderer>("LevelGoVisibleFromRenderer");
  types.RegisterComponent<Quenvar::SDK::DAO::Test::DAOTestInstaller>("DAOTestInstaller");
  types.RegisterComponent<GameInstaller>("GameInstaller");
}

}  // namespace Quenvar::Game
