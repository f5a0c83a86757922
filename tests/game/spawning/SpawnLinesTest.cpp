#include <gmock/gmock.h>

#include "core/common/ObjectToObjectFactory.h"
#include "core/common/QvTime.h"
#include "core/signal/Signal.h"
#include "engine/Exceptions.h"
#include "engine/spline/SplineComputer.h"
#include "engine/ui/Slider.h"
#include "game/bootstrap/GameTypes.h"
#include "game/insects/Insects.h"
#include "game/spawning/SpawnLines.h"
#include "support/EngineFixture.h"

using namespace Quenvar::Game;
using ::testing::ElementsAre;

namespace {

SpawnerEntry Entry(float delay, InsectTypeId type, int line = 0) { return {delay, type, line}; }

/// A world with spawn line 0 from (0, 10) to (4, 10); the scheduler and the
/// spawner; the level running.
class SpawnLinesTest : public testsupport::EngineFixture {
 protected:
  SpawnLinesTest() {
    Quenvar::Sdk::QvTime::scale = 1;
    RegisterGameTypes(runtime().types());
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<SpawnerGroup>(group);
    c.BindSingle<Quenvar::SDK::BasicPool::ObjectToObjectFactory,
                 engine::inject::IFactory<engine::GameObject&, const engine::Template&>>();
    auto& lineGo = scene().CreateObject("line");
    lineGo.SetActive(false);
    auto& spline = lineGo.AddComponent<engine::SplineComputer>();
    spline.type = engine::SplineType::Linear;
    engine::SplinePoint a, b;
    a.position = {0, 10, 0};
    b.position = {4, 10, 0};
    spline.SetPoints({a, b});
    auto& line = lineGo.AddComponent<SpawnerLine>();
    c.Inject(line);
    lineGo.SetActive(true);
    auto& go = scene().CreateObject("spawn");
    scheduler = &go.AddComponent<SpawnerSchedulerController>();
    c.Inject(*scheduler);
    counter = 0;
    bus.GetObservable<SpawnerInsectIdMessage>().Subscribe([this](const SpawnerInsectIdMessage& m) {
      requests.push_back({counter, m.Entry.typeId, m.IsLast, m.Position});
    });
    bus.GetObservable<LevelProgressionMessage>().Subscribe(
        [this](const LevelProgressionMessage& m) { totals.push_back(m.Progression.Total); });
    requests.clear();
    totals.clear();
    Status(GameStatus::Running);
  }
  ~SpawnLinesTest() override { Quenvar::Sdk::QvTime::scale = 1; }
  void Status(GameStatus s) { bus.GetDispatcher<GameStatus>().Value(s); }
  void Schedule(std::vector<SpawnerEntry> entries) {
    auto s = std::make_shared<SpawnerSequence>();
    s->entries = std::move(entries);
    bus.GetDispatcher<SpawnerSequenceRef>().Value(s);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      ++counter;
      scheduler->FixedUpdate();
    }
  }
  struct Request {
    int step;
    InsectTypeId type;
    bool last;
    engine::Vector3 at;
  };

  Quenvar::SDK::Signal bus;
  SpawnerGroup group;
  SpawnerSchedulerController* scheduler = nullptr;
  int counter = 0;
  std::vector<Request> requests;
  std::vector<int> totals;
};

}  // namespace

TEST_F(SpawnLinesTest, ZeroDelaysReleaseOneEntryAStep) {
  Schedule({Entry(0, InsectTypeId::SmallAnt), Entry(0, InsectTypeId::MediumAnt), Entry(0, InsectTypeId::BigAnt)});
  EXPECT_THAT(totals, ElementsAre(3));
  Steps(5);
  ASSERT_EQ(requests.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(requests[static_cast<size_t>(i)].step, i + 1);
  EXPECT_TRUE(requests[2].last);
  for (const Request& r : requests) {
    EXPECT_NEAR(r.at.y, 10, 1e-4);
    EXPECT_GE(r.at.x, 0);
    EXPECT_LE(r.at.x, 4);
  }
}

TEST_F(SpawnLinesTest, DelaysCarryTheirExcessAndEmptyEntriesOnlyWait) {
  Schedule({Entry(0.05f, InsectTypeId::SmallAnt), Entry(0.02f, InsectTypeId::SmallAnt),
            Entry(0, InsectTypeId::Empty, -1)});
  EXPECT_THAT(totals, ElementsAre(2));
  Steps(3);  // 0.06 > 0.05 at the third step, 0.01 carried
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].step, 3);
  EXPECT_NEAR(scheduler->time(), 0.01f, 1e-5);
  Steps(1);  // 0.03 > 0.02
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_FALSE(requests[1].last);  // an Empty entry follows
  Steps(2);
  EXPECT_EQ(requests.size(), 2u);
  EXPECT_EQ(scheduler->index(), 3);
}

TEST_F(SpawnLinesTest, NothingAdvancesOutsideARunningLevelOrWithoutALine) {
  Schedule({Entry(0.1f, InsectTypeId::SmallAnt), Entry(0, InsectTypeId::SmallAnt, 7)});
  Steps(3);
  float gathered = scheduler->time();
  Status(GameStatus::Waiting);
  Steps(10);
  EXPECT_EQ(scheduler->time(), gathered);
  Status(GameStatus::Running);
  Steps(3);
  ASSERT_EQ(requests.size(), 1u);
  Steps(10);  // line 7 does not exist: the entry waits
  EXPECT_EQ(requests.size(), 1u);
  Frames(2);
  EXPECT_THAT(logs, ::testing::Contains(::testing::HasSubstr("spawn lines this world lacks: 7")));
  bus.GetDispatcher<LoadingStep>().Value(LoadingStep::RemoveOld);
  engine::Vector3 p;
  EXPECT_FALSE(group.NextFreeSpot(0, p));  // the lines leave with the world
  EXPECT_FALSE(group.NextFreeSpot(-1, p));
}

TEST_F(SpawnLinesTest, TheSpawnerCreatesTheProfilesInsectsAndClearsThemAtTheNextProfile) {
  auto& spawner = scene().CreateObject("spawner").AddComponent<InsectSpawnerController>();
  scene().container().Inject(spawner);
  EXPECT_TRUE(spawner.spawned().empty());  // the initial request found an empty table
  auto profile = std::make_shared<SpawnerInsectProfile>();
  SpawnerInsectProfile::Entry e;
  e.typeId = InsectTypeId::SmallAnt;
  e.insectTemplate = engine::AssetRef<engine::Template>(std::make_shared<engine::Template>(nlohmann::json::parse(R"({
    "name": "ant", "components": [{"type": "Rigidbody2D"}, {"type": "CircleCollider2D"}, {"type": "PathAgent"},
                                  {"type": "InsectManager"}]})")));
  profile->entries.push_back(e);
  // Pools that nobody kills an insect to use.
  struct UnusedPool : Quenvar::SDK::CircularPool::ICircularPool<Quenvar::SDK::ParticleController> {
    Quenvar::SDK::ParticleController& Get() override {
      throw engine::InvalidOperationException("no kills here");
    }
    void Reset() override {}
    void Replace(const engine::Template&) override {}
  };
  struct UnusedParticles : Quenvar::SDK::IParticles {
    UnusedPool pool;
    Quenvar::SDK::CircularPool::ICircularPool<Quenvar::SDK::ParticleController>* GetPool(Quenvar::IDS::ParticleId) override {
      return &pool;
    }
    void Play(Quenvar::IDS::ParticleId, engine::Vector3) override {}
  } particles;
  scene().container().BindInstance<Quenvar::SDK::IParticles>(particles);
  scene().container().BindSingle<InsectBloodPools>();
  bus.GetDispatcher<SpawnerInsectProfileRef>().Value(profile);
  Schedule({Entry(0, InsectTypeId::SmallAnt), Entry(0, InsectTypeId::BigAnt)});
  Steps(2);
  ASSERT_EQ(spawner.spawned().size(), 1u);  // no template for the big ant
  EXPECT_NEAR(spawner.spawned()[0]->transform().position().y, 10, 1e-4);
  bus.GetDispatcher<SpawnerInsectProfileRef>().Value(profile);
  EXPECT_TRUE(spawner.spawned().empty());
}

TEST_F(SpawnLinesTest, TheSliderShowsTheEasedProgress) {
  auto& go = scene().CreateObject("slider");
  go.AddComponent<engine::ui::Slider>();
  auto& r = go.AddComponent<SpawnerProgressionMessageRenderer>();
  scene().container().Inject(r);
  bus.GetDispatcher<LevelProgressionMessage>().Value(LevelProgressionMessage(10, 3));
  auto& slider = *go.GetComponent<engine::ui::Slider>();
  EXPECT_FLOAT_EQ(slider.maxValue, 10);
  EXPECT_FLOAT_EQ(slider.value(), 3);
  bus.GetDispatcher<LevelProgressionMessage>().Value(LevelProgressionMessage(0, 0));
  EXPECT_FLOAT_EQ(slider.value(), 3);
}
