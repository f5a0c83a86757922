#include "game/levels/Levels.h"

#include <algorithm>
#include <cctype>
#include <functional>

#include "engine/Exceptions.h"
#include "engine/nav/PathFinder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "game/bootstrap/Settings.h"
#include "game/flow/GameStatus.h"
#include "kit/audio/IVibration.h"
#include "services/analytics/IAnalytics.h"

namespace Quenvar::Game {

using ::Quenvar::SDK::Level;
using ::Quenvar::SDK::LevelSignal;
using ::Quenvar::SDK::Analytics::ProgressionStatus;

void LevelSignalController::Construct(::Quenvar::SDK::ISignal& signal, Settings& settings,
                                      ::Quenvar::SDK::IVibration& vibration,
                                      ::Quenvar::SDK::Analytics::IAnalytics& analytics,
                                      ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB) {
  if (!settings.list) throw engine::NullReferenceException("the settings have no world list (\"list\")");
  _list = settings.list.get();
  _signal = &signal;
  _analytics = &analytics;
  vibration.PresetLightButton();
  _daoWorld =
      std::make_unique<::Quenvar::SDK::Dao<std::int32_t>>(documentDB, kWorldKey, 1, 1, kMaxWorldNumber);
  _levelSignalDispatcher = &signal.GetDispatcher<LevelSignal>();
  _levelStateDispatcher = &signal.GetDispatcher<Level>();
  _worldDataDispatcher = &signal.GetDispatcher<WorldDataRef>();

  // They end with the controller, which lives as long as the game scene.
  auto on = [this, &signal](LevelSignal wanted, std::function<void()> handler) {
    engine::AddTo(signal.GetObservable<LevelSignal>()
                      .Where([wanted](LevelSignal s) { return s == wanted; })
                      .Subscribe([handler = std::move(handler)](LevelSignal) { handler(); }),
                  *this);
  };
  on(LevelSignal::Complete, [this] { RxComplete(); });
  on(LevelSignal::Restart, [this] { ++_restartCount; });
  on(LevelSignal::Fail, [this] { OnFail(); });
  engine::AddTo(signal.GetObservable<GameStatus>()
                    .Where([](GameStatus s) { return s == GameStatus::Fail; })
                    .Subscribe([this](GameStatus) { OnFail(); }),
                *this);
  on(LevelSignal::Skip, [this] { OnSkip(); });
  on(LevelSignal::SyncState, [this] { SyncState(); });
  _levelSignalDispatcher->Value(LevelSignal::SyncState);
}

void LevelSignalController::SyncState() {
  std::int32_t number = _daoWorld->Value();
  Level level;
  level.Number = number;
  level.RestartCount = _restartCount;
  level.FailCount = _failCount;
  level.IsBoss = false;
  level.LoopCount = 0;
  _analytics->SendProgression(ProgressionStatus::Start, number);
  _levelStateDispatcher->Value(level);
  _worldDataDispatcher->Value(_list->Get(_daoWorld->Value()).shared());
}

void LevelSignalController::RxComplete() {
  _analytics->SendProgression(ProgressionStatus::Win, _daoWorld->Value());
  _restartCount = 0;
  _failCount = 0;
  _daoWorld->Value(std::min(_daoWorld->Value() + 1, kMaxWorldNumber));
}

void LevelSignalController::OnFail() {
  ++_failCount;
  _analytics->SendProgression(ProgressionStatus::Fail, _daoWorld->Value());
}

void LevelSignalController::OnSkip() {
  _daoWorld->Value(std::min(_daoWorld->Value() + 1, kMaxWorldNumber));
  _levelSignalDispatcher->Value(LevelSignal::SyncState);
}

void WorldLoader::Construct(::Quenvar::SDK::ISignal& signal, Factory& factory) {
  _factory = &factory;
  _spawnerSequeneDispatcher = &signal.GetDispatcher<SpawnerSequenceRef>();
  _spawnerVehicleProfileDispatcher = &signal.GetDispatcher<SpawnerInsectProfileRef>();
  _loadingStepDispatcher = &signal.GetDispatcher<LoadingStep>();
  engine::AddTo(signal.GetObservableNotNull<WorldDataRef>().Subscribe([this](const WorldDataRef& w) { RxSpawn(w); }),
                *this);
}

void WorldLoader::RxSpawn(const WorldDataRef& worldData) {
  if (!worldData->template_)
    throw engine::NullReferenceException("the world " + std::to_string(worldData->id) + " has no template");
  _loadingStepDispatcher->Value(LoadingStep::RemoveOld);
  if (auto* old = _instance.get()) engine::Destroy(*old);
  _instance.Reset();
  _loadingStepDispatcher->Value(LoadingStep::PrepareNewState);
  _spawnerSequeneDispatcher->Value(worldData->spawnerSequence.shared());
  _spawnerVehicleProfileDispatcher->Value(worldData->spawnerInsectProfile.shared());
  _loadingStepDispatcher->Value(LoadingStep::LoadTemplate);
  _instance.Reset(&_factory->Create(*worldData->template_));
  _loadingStepDispatcher->Value(LoadingStep::Finish);
  // Not cancelled by a later world change; the handle skips a finder that is gone.
  engine::Handle<engine::PathFinder> finder = pathFinder;
  engine::rx::Observables::Timer(1.0).Subscribe([finder](engine::rx::Unit) {
    if (auto* f = finder.get()) f->Scan();
  });
}

void LoadingScreenRenderer::Construct(::Quenvar::SDK::ISignal& signal) {
  gameObject().SetActive(false);
  signal.GetObservable<LoadingScreen>()
      .Where([](LoadingScreen s) { return s == LoadingScreen::Short; })
      .Subscribe([h = engine::Handle<LoadingScreenRenderer>(this)](LoadingScreen s) {
        if (auto* self = h.get()) self->RxShow(s);
      });
}

void LoadingScreenRenderer::RxShow(LoadingScreen) {
  gameObject().SetActive(true);
  _dispo.Dispose();
  engine::Handle<engine::GameObject> self(gameObject());
  _dispo = engine::rx::Observables::Timer(showTimeSec).Subscribe([self](engine::rx::Unit) {
    if (auto* go = self.get()) go->SetActive(false);
  });
}

void LevelSignalRunParticle::Construct(::Quenvar::SDK::ISignal& signal) {
  _ps = &GetRequiredComponent<engine::ParticleSystem>();
  LevelSignal wanted = levelSignal;
  signal.GetObservable<LevelSignal>()
      .Where([wanted](LevelSignal s) { return s == wanted; })
      .Subscribe([ps = engine::Handle<engine::ParticleSystem>(_ps)](LevelSignal) {
        if (auto* p = ps.get()) p->Play();
      });
}

LevelLoaderController::LevelLoaderController(::Quenvar::SDK::ISignal& signal) {
  _levelDispatcher = &signal.GetDispatcher<Level>();
  _loadingScreenDispatcher = &signal.GetDispatcher<LoadingScreen>();
  _panelDispatcher = &signal.GetDispatcher<::Quenvar::IDS::UIPanelName>();
  _subscription = signal.GetObservableNotNull<std::shared_ptr<SimpleLevel>>().Subscribe(
      [this](const std::shared_ptr<SimpleLevel>& l) { Load(l); });
}

void LevelLoaderController::Load(const std::shared_ptr<SimpleLevel>&) { (void)_levelDispatcher->Value(); }

std::vector<engine::Vector2Int> LevelSnakeData::GetPath() const {
  std::string text = data;
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t nl = text.find('\n', start);
    lines.push_back(text.substr(start, nl == std::string::npos ? std::string::npos : nl - start));
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  std::vector<SnakeBodyOrder> cells;
  int y = 0;
  for (const std::string& line : lines) {
    for (int x = 0; x < static_cast<int>(line.size()); ++x) {
      char c = line[static_cast<std::size_t>(x)];
      if (c >= '0' && c <= '9') cells.push_back({c - '0', {x, y}});
    }
    --y;
  }
  std::stable_sort(cells.begin(), cells.end(),
                   [](const SnakeBodyOrder& a, const SnakeBodyOrder& b) { return a.order < b.order; });
  std::reverse(cells.begin(), cells.end());
  const int lineCount = static_cast<int>(lines.size());
  std::vector<engine::Vector2Int> out;
  out.reserve(cells.size());
  for (const SnakeBodyOrder& c : cells) out.push_back({position.x + c.pos.x, position.y + c.pos.y + lineCount - 1});
  return out;
}

}  // namespace Quenvar::Game
