/*
 * Builds the game scene's services and ties their lifetime to the scene. InstallBindings fills the
 * container from top to bottom, and later steps lean on earlier ones: the upgrade levels and the
 * wallet need the document store, and the controllers are created last, from services already
 * bound. The store is shared through _documentDb, a borrowed pointer that OnDestroy uses for a
 * final flush. The input services are also listed in a process-wide clear list, which OnDestroy
 * empties before their container goes.
 */
#include "game/bootstrap/GameInstaller.h"

#include <limits>

#include "game/insects/Insects.h"
#include "game/levels/Levels.h"
#include "game/life/Life.h"
#include "game/spawning/SpawnLines.h"
#include "kit/audio/Sound.h"
#include "kit/effects/Particles.h"
#include "kit/effects/ParticlesControllerFactory.h"

#include "BuildSettings.h"
#include "core/common/DetachObjectPool.h"
#include "core/common/GoAccess.h"
#include "core/common/GoSurrogate.h"
#include "core/common/ObjectToObjectFactory.h"
#include "core/common/UniqueId.h"
#include "core/economy/Wallet.h"
#include "core/signal/Signal.h"
#include "core/storage/Dao.h"
#include "core/storage/DocumentDB.h"
#include "core/storage/MemoryDocumentDB.h"
#include "core/storage/SqlManager.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/render/CameraProjector.h"
#include "game/bootstrap/PlayerSettingController.h"
#include "game/progression/IdleLevel.h"
#include "game/progression/InsectKillRewardState.h"
#include "game/walls/WallConsumption.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialTransformContainer.h"
#include "kit/audio/PlayerSetting.h"
#include "kit/audio/Vibration.h"
#include "kit/input/InputSimple.h"
#include "kit/input/InputSlide.h"
#include "kit/input/ScreenSpaceConversion.h"
#include "services/analytics/HarbexSdk.h"
#include "services/devtools/DebugConsole.h"
#include "game/debug/DebugConsoleController.h"
#include "kit/query/AQuery.h"
#include "game/input/InputController.h"
#include "services/devtools/AGizmoDummy.h"

namespace Quenvar::Game {

namespace Storage = Quenvar::SDK::Quenvar::SDK::Storage;
using Quenvar::SDK::WalletCurrency;

// InstallBindings and its helpers dereference all six references, so each must be set before
// set-up starts.
void GameInstaller::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "sqlManager", sqlManager);
  engine::Field(v, "settings", settings);
  engine::Field(v, "soundSettings", soundSettings);
  engine::Field(v, "particleSettings", particleSettings);
  engine::Field(v, "cam", cam);
  engine::Field(v, "tutorialArrow", tutorialArrow);
}

// A function-local static is built on first use, so no static initialisation order can reach it
// too early. The pointers are borrowed: the container owns the services.
std::vector<Quenvar::Sdk::Common::IClear*>& GameInstaller::ClearList() {
  static std::vector<Quenvar::Sdk::Common::IClear*> list;
  return list;
}

// Emptying the list makes a second call do nothing until BindInput has run again. Every listed
// pointer must still be alive here, which is why OnDestroy drops them.
void GameInstaller::ReloadScriptDomainReset() {
  auto& list = ClearList();
  for (auto* c : list) c->Clear();
  list.clear();
}

void GameInstaller::InstallBindings(engine::inject::Container& container) {
  engine::Runtime& rt = engine::Runtime::Current();
  rt.targetFrameRate = 60;
  rt.vSyncCount = 1;

  container.BindInstance<engine::Camera>(*cam);
  container.BindInstance<Settings>(*settings);
  container.BindInstance<::Quenvar::Sdk::SoundSettings>(*soundSettings);
  container.BindInstance<TutorialArrow>(*tutorialArrow);

  // Has to precede BindHammerLevel, which dereferences _documentDb, and BindWallet, which resolves
  // IDocumentDB.
  BindDocumentDB(container);
  BindFactories(container);

  container.BindSingleEager<TutorialTransformContainer>();
  container.BindSingleEager<SpawnerGroup>();
  container.BindSingleEager<Life>();
  container.BindSingleEager<Quenvar::SDK::GoAccess>();
  container.BindSingleEager<Quenvar::SDK::UniqueId>();
  container.BindSingleEager<Quenvar::Game::GoSurrogate, Quenvar::Game::IGoSurrogate>();
  container.BindSingleEager<Quenvar::SDK::Signal, Quenvar::SDK::ISignal>();
  {
    // The conversion goes through the game camera.
    auto& projector = container.Own(std::make_unique<engine::CameraProjector>(*cam));
    // The projector belongs to the container rather than to a local, so it outlives this block
    // along with the conversion built on it.
    container.BindOwned<Quenvar::SDK::IScreenSpaceConversion>(
        std::make_unique<Quenvar::SDK::ScreenSpaceConversion>(projector));
  }
  container.BindSingleEager<Vibration, Quenvar::SDK::IVibration>();
  container.BindSingleEager<Quenvar::Game::AQuery, Quenvar::Game::IAQuery>();
  container.BindSingleEager<Quenvar::SDK::DetachObjectPool, Quenvar::SDK::IDetachObjectPool>();
  container.BindSingleEager<::Quenvar::Sdk::Sound, ::Quenvar::Sdk::ISound>();
  {
    // Every effect pool is built now, before any component asks for one.
    auto& factory = container.Own(std::make_unique<::Quenvar::SDK::ParticlesControllerFactory>(container));
    auto& particles = container.BindOwned<::Quenvar::SDK::IParticles>(
        std::make_unique<::Quenvar::SDK::Particles>(*particleSettings, factory));
    // The insects' blood, taken and checked once for every spawn to come:
    // settings without it stop the set-up here, not a level at its first insect.
    auto bloodPools = std::make_unique<InsectBloodPools>();
    // Rethrown as a load error so that the message carries the path of the particle settings.
    // Other exception types pass through unchanged.
    try {
      bloodPools->Construct(particles);
    } catch (const engine::InvalidOperationException& e) {
      throw engine::AssetLoadException(particleSettings.path(), "/configs", e.what());
    }
    // Bound only once Construct has succeeded; if it throws, the unique_ptr frees the half-made
    // pools and nothing is registered.
    container.BindOwned<InsectBloodPools>(std::move(bloodPools));
  }
  container.BindSingleEager<::Quenvar::SDK::AGizmoDummy, ::Quenvar::SDK::IAGizmo>();

  BindInput(container);
  BindHammerLevel(container);
  BindWallet(container);
  container.BindSingleEager<InsectKillRewardState>();
  container.BindSingleEager<WallConsumption>();
  container.BindSingleEager<PlayerSetting, IPlayerSetting>();
  BindAnalytics(container);
  BindDebugConsole(container);
  // Last, because the controllers take bound services: PlayerSettingController, for one, needs
  // IVibration and IPlayerSetting.
  CreateControllers(container);
}

// Binds the persistent store and arranges its flushes: as a tickable while the scene runs, and on
// application pause. The pause callback holds a reference to the store, so its subscription must
// be disposed before the container frees the store.
void GameInstaller::BindDocumentDB(engine::inject::Container& container) {
  auto& db = container.BindOwned<Storage::IDocumentDB>(
      std::make_unique<Storage::DocumentDB>(sqlManager->Database(), build_settings::kDocumentHashKey));
  _documentDb = &db;
  container.AddTickable(db);
  // A value set after the last per-frame flush would be lost on quit or a kill in the background.
  _flushOnPause = engine::Runtime::Current().OnApplicationPause([&db] { db.TryFlush(); });
}

void GameInstaller::BindFactories(engine::inject::Container& container) {
  container.BindOwned<engine::inject::IFactory<engine::GameObject&, const engine::Template&>>(
      std::make_unique<Quenvar::SDK::BasicPool::ObjectToObjectFactory>(container));
}

// Each service goes both to the container, as owner, and to the clear list, as a plain pointer. A
// further clearable input has to be added in both places.
void GameInstaller::BindInput(engine::inject::Container& container) {
  auto& simple = container.BindOwned<Quenvar::SDK::IInputSimple>(std::make_unique<Quenvar::SDK::InputSimple>());
  ClearList().push_back(&simple);
  auto& slide = container.BindOwned<Quenvar::SDK::IInputSlide>(std::make_unique<Quenvar::SDK::InputSlide>());
  ClearList().push_back(&slide);
}

// Reads _documentDb without a check, so BindDocumentDB must have run.
void GameInstaller::BindHammerLevel(engine::inject::Container& container) {
  container.BindOwned<IdleLevelGroup>(std::make_unique<IdleLevelGroup>(*_documentDb, "idleLevel", settings->IdleLevelConfig));
}

// Coins live in the persistent store and Ham in a memory store made anew by each call, so Ham does
// not carry over from one scene set-up to the next. The container owns the memory store because
// the wallet's Dao works on a reference to it.
void GameInstaller::BindWallet(engine::inject::Container& container) {
  auto& memory = container.Own(std::make_unique<Storage::MemoryDocumentDB>());
  auto& persistent = container.Resolve<Storage::IDocumentDB>();
  // Filled with emplace_back and then moved, since the pairs take unique_ptrs, which cannot be
  // copied out of an initialiser list.
  std::vector<Quenvar::Game::Wallet::Pair> pairs;
  pairs.emplace_back(WalletCurrency::Coin, std::make_unique<Quenvar::SDK::Dao<int>>(
                                               persistent, "w.coins", 0, 0, std::numeric_limits<int>::max()));
  pairs.emplace_back(WalletCurrency::Ham, std::make_unique<Quenvar::SDK::Dao<int>>(memory, "w.ham", 0));
  container.BindOwned<Quenvar::SDK::IWallet>(std::make_unique<Quenvar::Game::Wallet>(std::move(pairs)));
}

void GameInstaller::BindAnalytics(engine::inject::Container& container) {
  container.BindOwned<Quenvar::SDK::Analytics::IAnalytics>(std::make_unique<HarbexSdk>());
}

void GameInstaller::BindDebugConsole(engine::inject::Container& container) {
  auto console = std::make_unique<Quenvar::SDK::DebugConsole>();
  // Before any scene component is injected, so the panel finds the console's state settled.
  for (const std::string& id : Quenvar::SDK::DeviceIdList(build_settings::kDebugDeviceIds)) console->RegisterDevice(id);
  // The move leaves `console` null, so the devices have to be registered before this line.
  container.BindOwned<Quenvar::SDK::IDebugConsole>(std::move(console));
}

// Own keeps each controller alive after its statement. Without it a temporary
// PlayerSettingController would dispose its subscription at once, and haptics would stop following
// the setting.
void GameInstaller::CreateControllers(engine::inject::Container& container) {
  container.Own(container.Instantiate<LevelLoaderController>());
  // Kept for the run; haptics follow the Vibration setting from here on.
  container.Own(container.Instantiate<PlayerSettingController>());
  container.Own(container.Instantiate<InputController>());
  container.Own(container.Instantiate<DebugConsoleController>());
}

// Disposing comes first so that no pause callback can reach the store during teardown. Clearing
// drops every entry in the list, whichever installer added it.
void GameInstaller::OnDestroy() {
  _flushOnPause.Dispose();
  // The inputs go with the scene's container: they leave the clear list now.
  ClearList().clear();
  // Null when set-up never got as far as BindDocumentDB.
  if (_documentDb) _documentDb->TryFlush();
}

}  // namespace Quenvar::Game
