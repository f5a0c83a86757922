#pragma once
#include <cstdint>
#include <memory>

#include "core/common/Level.h"
#include "core/common/LevelSignal.h"
#include "core/signal/ISignal.h"
#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"
#include "engine/nav/PathFinder.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/levels/WorldData.h"
#include "kit/audio/IVibration.h"
#include "kit/ui/UIPanelName.h"
#include "services/analytics/IAnalytics.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine


namespace Quenvar::Game {

class Settings;

/// Owns the persisted world number: answers the level commands, reports
/// start, win and failure, and publishes the `Level` and `WorldData` of the
/// current number at every synchronisation.
class LevelSignalController : public engine::Component {
 public:
  static constexpr const char* kWorldKey = "w.id";
  /// The highest world number: a stored number outside 1 to this reads as 1,
  /// and wins past it keep it (so "Level n+1" never overflows).
  static constexpr std::int32_t kMaxWorldNumber = 1'000'000'000;

  void Construct(::Quenvar::SDK::ISignal& signal, Settings& settings, ::Quenvar::SDK::IVibration& vibration,
                 ::Quenvar::SDK::Analytics::IAnalytics& analytics,
                 ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB);
  void RxComplete();
  void SyncState();
  std::int32_t restartCount() const { return _restartCount; }
  std::int32_t failCount() const { return _failCount; }

 private:
  void OnFail();
  void OnSkip();

  const WorldListLoop* _list = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::SDK::Level>* _levelStateDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::SDK::LevelSignal>* _levelSignalDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<WorldDataRef>* _worldDataDispatcher = nullptr;
  std::unique_ptr<::Quenvar::SDK::Dao<std::int32_t>> _daoWorld;
  ::Quenvar::SDK::ISignal* _signal = nullptr;
  ::Quenvar::SDK::Analytics::IAnalytics* _analytics = nullptr;
  std::int32_t _restartCount = 0;
  std::int32_t _failCount = 0;
};

/// Turns each published world into the world object of the scene, announcing
/// the steps, and has the path-finding graph scanned anew 1 s later.
class WorldLoader : public engine::Component {
 public:
  using Factory = engine::inject::IFactory<engine::GameObject&, const engine::Template&>;
  engine::Handle<engine::PathFinder> pathFinder;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "pathFinder", pathFinder); }
  void Construct(::Quenvar::SDK::ISignal& signal, Factory& factory);
  void RxSpawn(const WorldDataRef& worldData);
  engine::GameObject* world() const { return _instance.get(); }

 private:
  Factory* _factory = nullptr;
  engine::Handle<engine::GameObject> _instance;
  ::Quenvar::SDK::ISignalDispatcher<SpawnerSequenceRef>* _spawnerSequeneDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<SpawnerInsectProfileRef>* _spawnerVehicleProfileDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<LoadingStep>* _loadingStepDispatcher = nullptr;
};

/// Shows its object for `showTimeSec` at each short loading screen.
class LoadingScreenRenderer : public engine::Component {
 public:
  double showTimeSec = 1.0;
  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "showTimeSec", showTimeSec, 0.0, 3600.0); }
  void Construct(::Quenvar::SDK::ISignal& signal);
  void RxShow(LoadingScreen screen);
  void OnDestroy() override { _dispo.Dispose(); }

 private:
  engine::rx::Disposable _dispo;
};

/// Plays the particle system of its object at each `levelSignal`.
class LevelSignalRunParticle : public engine::Component {
 public:
  using RequiredComponents = engine::Requires<engine::ParticleSystem>;
  ::Quenvar::SDK::LevelSignal levelSignal = ::Quenvar::SDK::LevelSignal::Complete;
  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "levelSignal", levelSignal); }
  void Construct(::Quenvar::SDK::ISignal& signal);

 private:
  engine::ParticleSystem* _ps = nullptr;
};

/// Listens for simple levels; none is published in this game.
class LevelLoaderController {
 public:
  using Inject = engine::inject::Ctor<::Quenvar::SDK::ISignal&>;
  explicit LevelLoaderController(::Quenvar::SDK::ISignal& signal);
  ~LevelLoaderController() { _subscription.Dispose(); }
  void Load(const std::shared_ptr<SimpleLevel>& level);

 private:
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::IDS::UIPanelName>* _panelDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<LoadingScreen>* _loadingScreenDispatcher = nullptr;
  ::Quenvar::SDK::ISignalDispatcher<::Quenvar::SDK::Level>* _levelDispatcher = nullptr;
  engine::rx::Disposable _subscription;
};

}  // namespace Quenvar::Game
