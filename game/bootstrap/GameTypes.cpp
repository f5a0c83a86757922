/*
 * Builds the game's type table by passing one registry through the engine, UI, core, kit,
 * services, physics, spline, audio and nav modules and then adding the game's own components and
 * data assets. Each direct entry pairs a C++ class, given as a template argument, with a text key,
 * and a few entries add methods under keys of their own. No state is kept here: everything goes
 * into the registry the caller passes in. A class that should be found by name needs an entry here
 * or in one of the module functions.
 */
#include "game/bootstrap/GameTypes.h"

#include "core/CoreTypes.h"
#include "core/common/AsyncLoadingScene.h"
#include "core/common/BaseStateMachineComponent.h"
#include "core/common/LevelGoVisibleFromRenderer.h"
#include "core/storage/DAOTestInstaller.h"
#include "core/storage/SqlManager.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/audio/AudioTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/flow/GameStatusButtonDispatcher.h"
#include "game/flow/GameStatusController.h"
#include "game/progression/IdleLevelStateRenderer.h"
#include "game/progression/CoinsCollectTextRenderer.h"
#include "game/progression/InsectKillProgressionController.h"
#include "game/progression/InsectKillRewardController.h"
#include "game/progression/UnlockableObject.h"
#include "kit/KitTypes.h"
#include "services/ServicesTypes.h"
#include "engine/physics2d/PhysicsTypes.h"
#include "game/bootstrap/GameInstaller.h"
#include "engine/spline/SplineTypes.h"
#include "game/flow/EndOfLevel.h"
#include "game/hud/HudRenderers.h"
#include "game/insects/Insects.h"
#include "game/levels/Levels.h"
#include "game/spawning/SpawnLines.h"
#include "game/insects/Zones.h"
#include "game/hud/CameraZoomOut.h"
#include "game/hud/MaxShadowDistanceController.h"
#include "game/life/Life.h"
#include "engine/nav/NavTypes.h"
#include "game/walls/DrawWallController.h"
#include "game/walls/DrawingZone.h"
#include "game/walls/Wall.h"
#include "game/walls/WallDrawingInputController.h"
#include "game/walls/HammerRefillController.h"
#include "game/walls/UIOutOfMovesMessageDismiss.h"
#include "game/spawning/SpawnerInsectProfile.h"
#include "game/spawning/SpawnerSequence.h"
#include "game/spawning/SpawnerSequenceChunk.h"
#include "game/input/TouchableHandler.h"
#include "game/input/TouchableInputController.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialEventDispatcher.h"
#include "game/tutorial/TutorialMainController.h"
#include "game/tutorial/TutorialMessageRenderer.h"
#include "game/tutorial/TutorialNextBetterButtonDispatcher.h"
#include "game/tutorial/TutorialRegister.h"

namespace Quenvar::Game {

// The keys of the direct entries are bare class names without their namespaces. Two classes with
// the same short name in different namespaces would therefore ask for the same key, so check for a
// clash before adding one. The key is plain text: renaming a class in C++ leaves it as it was.
void RegisterGameTypes(engine::TypeRegistry& types) {
  // The module functions write into the same registry as the entries below, so their keys share
  // one space with them. The UI module, for instance, already uses Button, Image, Text and Canvas.
  engine::RegisterEngineTypes(types);
  engine::ui::RegisterUiTypes(types);
  Quenvar::SDK::RegisterCoreTypes(types);
  Quenvar::SDK::RegisterKitTypes(types);
  Quenvar::SDK::RegisterServicesTypes(types);
  engine::RegisterPhysicsTypes(types);
  engine::RegisterSplineTypes(types);
  engine::audio::RegisterAudioTypes(types);
  engine::RegisterNavTypes(types);
  // The string is the name to look up and the member pointer is what it leads to. Renaming the C++
  // method stops this line from compiling, whereas changing only the string compiles and cuts off
  // anything that still uses the old name.
  types.RegisterComponent<Quenvar::Sdk::AsyncLoadingScene>("AsyncLoadingScene").Method(
      "StartLoad", &Quenvar::Sdk::AsyncLoadingScene::StartLoad);
  // The doubled Quenvar::SDK is the actual namespace, the same one GameInstaller uses. Sdk and SDK
  // are also two different namespaces, since C++ names are case-sensitive, and both occur in this
  // list, so copy a qualifier exactly from the class's declaration.
  types.RegisterComponent<Quenvar::SDK::Quenvar::SDK::Storage::SqlManager>("SqlManager");
  types.RegisterComponent<Quenvar::SDK::LevelGoVisibleFromRenderer>("LevelGoVisibleFromRenderer");
  types.RegisterComponent<Quenvar::SDK::DAO::Test::DAOTestInstaller>("DAOTestInstaller");
  types.RegisterComponent<Quenvar::Sdk::AI::FSM::BaseStateMachineComponent>("BaseStateMachineComponent")
      .Method("Reset", &Quenvar::Sdk::AI::FSM::BaseStateMachineComponent::Reset);
  // RegisterAsset is for data that is held through an AssetRef, as GameInstaller holds its
  // Settings; RegisterComponent is for classes that sit on a game object.
  types.RegisterAsset<Settings>("Settings");
  types.RegisterAsset<DrawingZoneProfile>("DrawingZoneProfile");
  types.RegisterAsset<SpawnerSequence>("SpawnerSequence");
  types.RegisterAsset<SpawnerSequenceChunk>("SpawnerSequenceChunk");
  types.RegisterAsset<SpawnerInsectProfile>("SpawnerInsectProfile");
  types.RegisterComponent<DrawingZone>("DrawingZone");
  types.RegisterComponent<Wall>("Wall");
  types.RegisterComponent<WallPusher>("WallPusher");
  types.RegisterComponent<WallLife>("WallLife");
  types.RegisterComponent<DrawWallController>("DrawWallController");
  types.RegisterComponent<WallDrawingInputController>("WallDrawingInputController");
  types.RegisterComponent<HammerRefillController>("HammerRefillController");
  // Three more assets stand here among the components. The list is not sorted by kind, so look at
  // the call as well as the key when adding or moving an entry.
  types.RegisterAsset<WorldData>("WorldData");
  types.RegisterAsset<WorldListLoop>("WorldListLoop");
  types.RegisterAsset<SimpleLevel>("SimpleLevel");
  types.RegisterComponent<LevelSignalController>("LevelSignalController");
  types.RegisterComponent<WorldLoader>("WorldLoader");
  types.RegisterComponent<LoadingScreenRenderer>("LoadingScreenRenderer");
  types.RegisterComponent<LevelSignalRunParticle>("LevelSignalRunParticle");
  types.RegisterComponent<WinControllerDispatcher>("WinControllerDispatcher");
  types.RegisterComponent<FlowController>("FlowController");
  types.RegisterComponent<ResetGameStateController>("ResetGameStateController");
  types.RegisterComponent<FlowMessageButtonDispatcher>("FlowMessageButtonDispatcher");
  types.RegisterComponent<SpawnerLine>("SpawnerLine");
  types.RegisterComponent<SpawnerSchedulerController>("SpawnerSchedulerController");
  types.RegisterComponent<InsectSpawnerController>("InsectSpawnerController");
  types.RegisterComponent<SpawnerProgressionMessageRenderer>("SpawnerProgressionMessageRenderer");
  types.RegisterComponent<TargetPoint>("TargetPoint");
  types.RegisterComponent<InsectAIPathUpdateScheduler>("InsectAIPathUpdateScheduler");
  types.RegisterComponent<InsectManager>("InsectManager");
  types.RegisterComponent<InsectAnimationController>("InsectAnimationController");
  types.RegisterComponent<ObstacleKill>("ObstacleKill");
  types.RegisterComponent<HiddeObstacle>("HiddeObstacle");
  types.RegisterComponent<DeadZoneDispatcher>("DeadZoneDispatcher");
  types.RegisterComponent<TargetReachDispatcher>("TargetReachDispatcher");
  types.RegisterComponent<UIHammerProgressionRenderer>("UIHammerProgressionRenderer");
  types.RegisterComponent<UIOutOfMovesMessage>("UIOutOfMovesMessage");
  types.RegisterComponent<UIOutOfMovesMessageDismiss>("UIOutOfMovesMessageDismiss");
  types.RegisterComponent<LifeBorderTrigger>("LifeBorderTrigger");
  types.RegisterComponent<LifeController>("LifeController");
  types.RegisterComponent<UILifeStateRenderer>("UILifeStateRenderer");
  types.RegisterComponent<UILifeWarningRenderer>("UILifeWarningRenderer");
  types.RegisterComponent<UIBottomBarItemRenderer>("UIBottomBarItemRenderer");
  types.RegisterComponent<UIBottomUnlockWhenGameStatus>("UIBottomUnlockWhenGameStatus");
  types.RegisterComponent<UICurrentAndNextLevelRenderer>("UICurrentAndNextLevelRenderer");
  // The installer is a scene component like the others. Its visited fields refer to a SqlManager,
  // a Settings asset and a TutorialArrow, which are registered in this function too, so those
  // entries belong together with this one.
  types.RegisterComponent<GameInstaller>("GameInstaller");
  types.RegisterComponent<GameStatusController>("GameStatusController");
  types.RegisterComponent<GameStatusButtonDispatcher>("GameStatusButtonDispatcher");
  types.RegisterComponent<IdleLevelStateRenderer>("IdleLevelStateRenderer");
  types.RegisterComponent<IdleLevelUpgradeButton>("IdleLevelUpgradeButton");
  types.RegisterComponent<UIBottomBarNotification>("UIBottomBarNotification");
  types.RegisterComponent<CameraZoomOut>("CameraZoomOut");
  types.RegisterComponent<MaxShadowDistanceController>("MaxShadowDistanceController");
  types.RegisterComponent<InsectKillProgressionController>("InsectKillProgressionController");
  // This class lives directly in Quenvar, not in Quenvar::Game, and is named from the global
  // namespace; its key is still the bare class name.
  types.RegisterComponent<::Quenvar::InsectKillRewardController>("InsectKillRewardController");
  types.RegisterComponent<CoinsCollectTextRenderer>("CoinsCollectTextRenderer");
  // Method calls can be chained, so all three names belong to UnlockableObject. The semicolon
  // after Open ends its entry, and another method must go before it.
  types.RegisterComponent<UnlockableObject>("UnlockableObject")
      .Method("TryToBuy", &UnlockableObject::TryToBuy)
      .Method("Prepare", &UnlockableObject::Prepare)
      .Method("Open", &UnlockableObject::Open);
  types.RegisterComponent<UnlockableSpriteInfo>("UnlockableSpriteInfo");
  // Only Touch is exposed by name here. A component without a Method call, such as the next one,
  // is registered with its class alone.
  types.RegisterComponent<TouchableHandler>("TouchableHandler").Method("Touch", &TouchableHandler::Touch);
  types.RegisterComponent<TouchableInputController>("TouchableInputController");
  types.RegisterComponent<TutorialMainController>("TutorialMainController");
  types.RegisterComponent<TutorialRegister>("TutorialRegister");
  types.RegisterComponent<TutorialMessageRenderer>("TutorialMessageRenderer");
  types.RegisterComponent<TutorialNextBetterButtonDispatcher>("TutorialNextBetterButtonDispatcher");
  types.RegisterComponent<TutorialEventDispatcher>("TutorialEventDispatcher");
  types.RegisterComponent<TutorialArrow>("TutorialArrow");
}

}  // namespace Quenvar::Game
