#include "game/bootstrap/GameTypes.h"

#include "core/common/AsyncLoadingScene.h"
#include "core/storage/SqlManager.h"
#include "engine/assets/TypeRegistry.h"
#include "game/bootstrap/GameInstaller.h"

namespace Quenvar::Game {

void RegisterGameTypes(engine::TypeRegistry& types) {
  types.RegisterComponent<Quenvar::Sdk::AsyncLoadingScene>("AsyncLoadingScene").Method(
      "StartLoad", &Quenvar::Sdk::AsyncLoadingScene::StartLoad);
  types.RegisterComponent<Quenvar::SDK::Quenvar::SDK::Storage::SqlManager>("SqlManager");
  types.RegisterComponent<GameInstaller>("GameInstaller");
}

}  // namespace Quenvar::Game
