#pragma once
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "game/bootstrap/Settings.h"
#include "engine/inject/MonoInstaller.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Handle.h"
#include "kit/audio/SoundSettings.h"
#include "kit/effects/ParticleSettings.h"
#include "kit/input/IClear.h"

namespace Quenvar::SDK::Quenvar::SDK::Storage {
class DocumentDB;
class SqlManager;
}  // namespace Quenvar::SDK::Quenvar::SDK::Storage

namespace Quenvar::Game {

class TutorialArrow;

/// The composition root of the game scene: binds every service in one
/// fixed order when the scene starts, before any component is injected.
class GameInstaller : public engine::inject::MonoInstaller {
 public:
  /// The scene's database component.
  engine::Handle<::Quenvar::SDK::Quenvar::SDK::Storage::SqlManager> sqlManager;
  engine::AssetRef<Settings> settings;
  engine::AssetRef<::Quenvar::Sdk::SoundSettings> soundSettings;
  engine::AssetRef<::Quenvar::SDK::ParticleSettings> particleSettings;
  /// The game camera.
  engine::Handle<engine::Camera> cam;
  /// The scene's tutorial arrow.
  engine::Handle<TutorialArrow> tutorialArrow;

  void Visit(engine::FieldVisitor& v) override;
  void InstallBindings(engine::inject::Container& container) override;
  /// Keeps what the last frame set: the store is flushed when the scene goes.
  void OnDestroy() override;

  /// Clears every input service bound so far, then empties the list.
  static void ReloadScriptDomainReset();
  /// The clearable input services of the process, in binding order.
  static std::vector<::Quenvar::Sdk::Common::IClear*>& ClearList();

 private:
  void BindDocumentDB(engine::inject::Container& container);
  void BindFactories(engine::inject::Container& container);
  void BindInput(engine::inject::Container& container);
  void BindHammerLevel(engine::inject::Container& container);
  void BindWallet(engine::inject::Container& container);
  void BindAnalytics(engine::inject::Container& container);
  void BindDebugConsole(engine::inject::Container& container);
  void CreateControllers(engine::inject::Container& container);

  ::Quenvar::SDK::Quenvar::SDK::Storage::DocumentDB* _documentDb = nullptr;
  engine::rx::Disposable _flushOnPause;
};

}  // namespace Quenvar::Game
