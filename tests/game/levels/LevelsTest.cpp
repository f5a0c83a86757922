#include <gmock/gmock.h>

#include "core/common/ObjectToObjectFactory.h"
#include "core/signal/Signal.h"
#include "core/storage/MemoryDocumentDB.h"
#include "game/bootstrap/GameTypes.h"
#include "game/bootstrap/Settings.h"
#include "game/flow/GameStatus.h"
#include "game/levels/Levels.h"
#include "kit/audio/Vibration.h"
#include "services/analytics/DebugAnalytics.h"
#include "support/EngineFixture.h"

using namespace Quenvar::Game;
using Quenvar::SDK::Level;
using Quenvar::SDK::LevelSignal;
using ::testing::ElementsAre;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

std::shared_ptr<WorldData> World(int id) {
  auto w = std::make_shared<WorldData>();
  w->id = id;
  w->template_ = engine::AssetRef<engine::Template>(std::make_shared<engine::Template>(
      nlohmann::json{{"name", "world" + std::to_string(id)}, {"components", nlohmann::json::array()}}));
  w->spawnerSequence = engine::AssetRef<SpawnerSequence>(std::make_shared<SpawnerSequence>());
  w->spawnerInsectProfile = engine::AssetRef<SpawnerInsectProfile>(std::make_shared<SpawnerInsectProfile>());
  return w;
}

/// Ten worlds and three in the loop; the level controller and the world
/// loader in an empty scene.
class LevelsTest : public testsupport::EngineFixture {
 protected:
  LevelsTest() {
    RegisterGameTypes(runtime().types());
    auto list = std::make_shared<WorldListLoop>();
    for (int i = 1; i <= 10; ++i) list->levels.emplace_back(World(i));
    for (int i = 101; i <= 103; ++i) list->levelsLoop.emplace_back(World(i));
    settings.list = engine::AssetRef<WorldListLoop>(list);
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Settings>(settings);
    c.BindInstance<Quenvar::SDK::IVibration>(vibration);
    c.BindInstance<Quenvar::SDK::Analytics::IAnalytics>(analytics);
    c.BindInstance<Storage::IDocumentDB>(db);
    c.BindSingle<Quenvar::SDK::BasicPool::ObjectToObjectFactory,
                 engine::inject::IFactory<engine::GameObject&, const engine::Template&>>();
    bus.GetObservable<LoadingStep>().Subscribe([this](LoadingStep s) { steps.push_back(static_cast<int>(s)); });
    bus.GetObservableNotNull<WorldDataRef>().Subscribe([this](const WorldDataRef& w) { worlds.push_back(w->id); });
    bus.GetObservable<Level>().Subscribe([this](const Level& l) { levels.push_back(l); });
    steps.clear();
    levels.clear();
  }
  void Start() {
    auto& go = scene().CreateObject("levels");
    loader = &go.AddComponent<WorldLoader>();
    scene().container().Inject(*loader);
    controller = &go.AddComponent<LevelSignalController>();
    scene().container().Inject(*controller);
  }
  void Signal(LevelSignal s) { bus.GetDispatcher<LevelSignal>().Value(s); }
  std::vector<std::string> Reports() const {
    std::vector<std::string> out;
    for (const auto& l : logs)
      if (l.find("SendProgression") != std::string::npos) out.push_back(l.substr(l.find("status ")));
    return out;
  }

  Quenvar::SDK::Signal bus;
  Storage::MemoryDocumentDB db;
  Settings settings;
  Quenvar::Game::Vibration vibration;
  Quenvar::SDK::Analytics::DebugAnalytics analytics;
  LevelSignalController* controller = nullptr;
  WorldLoader* loader = nullptr;
  std::vector<int> steps, worlds;
  std::vector<Level> levels;
};

}  // namespace

TEST_F(LevelsTest, AFirstRunStartsWorldOne) {
  Start();
  EXPECT_THAT(Reports(), ElementsAre("status Start, levelId 1"));
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].Number, 1);
  EXPECT_EQ(levels[0].FailCount, 0);
  EXPECT_THAT(worlds, ElementsAre(1));
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4));
  ASSERT_NE(loader->world(), nullptr);
  EXPECT_EQ(loader->world()->name(), "world1");
}

TEST_F(LevelsTest, AWinStoresTheNextNumberAndTheNextSyncStartsIt) {
  db.Set<int>("w.id", 3);
  Start();
  Signal(LevelSignal::Complete);
  EXPECT_EQ(db.Get<int>("w.id", 0), 4);
  Signal(LevelSignal::SyncState);
  EXPECT_THAT(Reports(), ElementsAre("status Start, levelId 3", "status Win, levelId 3", "status Start, levelId 4"));
  EXPECT_EQ(worlds.back(), 4);
}

TEST_F(LevelsTest, FailuresCountAndAWinZeroesTheCounters) {
  Start();
  bus.GetDispatcher<GameStatus>().Value(GameStatus::Fail);
  Signal(LevelSignal::Fail);
  Signal(LevelSignal::Restart);
  Signal(LevelSignal::SyncState);
  EXPECT_EQ(levels.back().Number, 1);
  EXPECT_EQ(levels.back().FailCount, 2);
  EXPECT_EQ(levels.back().RestartCount, 1);
  EXPECT_THAT(Reports(), ElementsAre("status Start, levelId 1", "status Fail, levelId 1", "status Fail, levelId 1",
                                     "status Start, levelId 1"));
  Signal(LevelSignal::Complete);
  Signal(LevelSignal::SyncState);
  EXPECT_EQ(levels.back().FailCount, 0);
  EXPECT_EQ(levels.back().RestartCount, 0);
}

TEST_F(LevelsTest, NumbersPastTheListLoopAndSkipLoadsTheNextAtOnce) {
  db.Set<int>("w.id", 14);
  Start();
  EXPECT_EQ(worlds.back(), 101);
  Signal(LevelSignal::Skip);
  EXPECT_EQ(worlds.back(), 102);
  EXPECT_EQ(levels.back().Number, 15);
}

TEST_F(LevelsTest, PublishingTheSameWorldAgainRebuildsIt) {
  Start();
  engine::Handle<engine::GameObject> first(loader->world());
  steps.clear();
  Signal(LevelSignal::SyncState);
  EXPECT_FALSE(first);
  ASSERT_NE(loader->world(), nullptr);
  EXPECT_THAT(steps, ElementsAre(1, 2, 3, 4));
}

TEST_F(LevelsTest, TheLoadingScreenShowsForItsTimeAndRestartsItsWait) {
  auto& go = scene().CreateObject("loading");
  auto& screen = go.AddComponent<LoadingScreenRenderer>();
  screen.showTimeSec = 1;
  scene().container().Inject(screen);
  EXPECT_FALSE(go.activeSelf());
  bus.GetDispatcher<LoadingScreen>().Value(LoadingScreen::Short);
  EXPECT_TRUE(go.activeSelf());
  Frames(40);
  bus.GetDispatcher<LoadingScreen>().Value(LoadingScreen::Short);
  Frames(40);
  EXPECT_TRUE(go.activeSelf());
  Frames(25);
  EXPECT_FALSE(go.activeSelf());
}

TEST(LevelSnakeData, CellsGoHighestDigitFirstWithTheFirstLineOnTop) {
  LevelSnakeData snake;
  snake.position = {5, 5};
  snake.data = "12\n30";
  EXPECT_THAT(snake.GetPath(), ElementsAre(engine::Vector2Int(5, 5), engine::Vector2Int(6, 6),
                                           engine::Vector2Int(5, 6), engine::Vector2Int(6, 5)));
  snake.data = "A1\n\n1";  // letters skipped, empty lines kept; equal digits: the later-read first
  EXPECT_THAT(snake.GetPath(), ElementsAre(engine::Vector2Int(5, 5), engine::Vector2Int(6, 7)));
}
