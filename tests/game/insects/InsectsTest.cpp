#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/common/QvTime.h"
#include "core/signal/Signal.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/PathAgent.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/bootstrap/GameTypes.h"
#include "game/flow/GameStatus.h"
#include "game/insects/Insects.h"
#include "game/insects/Zones.h"
#include "kit/effects/ParticleController.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;
using Quenvar::IDS::ParticleId;
using Quenvar::Sdk::QvTime;

namespace {

/// A particle service with a one-instance pool per configured effect that
/// records every instance handed out.
struct RecordingParticles : Quenvar::SDK::IParticles {
  using Controller = Quenvar::SDK::ParticleController;
  struct Pool : Quenvar::SDK::CircularPool::ICircularPool<Controller> {
    RecordingParticles* owner = nullptr;
    ParticleId id = ParticleId::None;
    Controller* item = nullptr;
    Controller& Get() override {
      owner->played.push_back(id);
      return *item;
    }
    void Reset() override {}
    void Replace(const engine::Template&) override {}
  };
  /// Configures `id` with an effect instance made in `scene`.
  void Configure(engine::Scene& scene, ParticleId id) {
    auto& go = scene.CreateObject("fx");
    go.AddComponent<engine::ParticleSystem>();
    auto pool = std::make_unique<Pool>();
    pool->owner = this;
    pool->id = id;
    pool->item = &go.AddComponent<Controller>();
    pools[id] = std::move(pool);
  }
  Quenvar::SDK::CircularPool::ICircularPool<Controller>* GetPool(ParticleId id) override {
    ++poolRequests;
    auto it = pools.find(id);
    return it == pools.end() ? nullptr : it->second.get();
  }
  void Play(ParticleId, engine::Vector3) override { ++plays; }

  std::map<ParticleId, std::unique_ptr<Pool>> pools;
  std::vector<ParticleId> played;  // instances handed out, in order
  int poolRequests = 0;
  int plays = 0;
};

/// Counts the fixed steps.
class StepCounter : public engine::Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

struct InsectProject {
  testsupport::TempDir dir;
  InsectProject() {
    dir.Write("project.json", R"({"scenes": [], "layers": {"Default": 0, "Insect": 8, "Wall": 9, "Obstacle": 10,
                                  "Zone": 11}, "ignoreCollisions": [["Insect", "Insect"]]})");
  }
};

/// A 20 × 20 ground graph blocking "Obstacle"; a target at (3, 4); the
/// re-plan scheduler; the level running.
class InsectsTest : private InsectProject, public testsupport::EngineFixture {
 protected:
  InsectsTest() : InsectProject(), EngineFixture(dir.str()) {
    QvTime::scale = 1;
    RegisterGameTypes(runtime().types());
    navigation = std::make_unique<engine::Navigation>(runtime());
    physics = std::make_unique<engine::Physics2D>(runtime());
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Quenvar::SDK::IParticles>(particles);
    c.BindSingle<InsectBloodPools>();
    for (ParticleId id : {ParticleId::InsectBloodFx, ParticleId::InsectBloodPuddleFx})
      particles.Configure(scene(), id);
    auto& graph = scene().CreateObject("graph").AddComponent<engine::PathFinder>();
    graph.setSettings({{0, 0}, {20, 20}, 0.25f});
    graph.setObstacleLayerMask(1u << 10);
    auto& targetGo = scene().CreateObject("target");
    targetGo.transform().setPosition({3, 4, 0});
    target = &targetGo.AddComponent<TargetPoint>();
    c.Inject(*target);
    scheduler = &scene().CreateObject("scheduler").AddComponent<InsectAIPathUpdateScheduler>();
    c.Inject(*scheduler);
    counter = &scene().CreateObject("steps").AddComponent<StepCounter>();
    bus.GetObservable<InsectDestroyMessage>().Subscribe([this](const InsectDestroyMessage& m) {
      if (m.active) deaths.push_back(m.position);
    });
    bus.GetDispatcher<GameStatus>().Value(GameStatus::Running);
  }
  ~InsectsTest() override { QvTime::scale = 1; }
  static constexpr float kDrag = 2;

  InsectManager& Insect(engine::Vector2 at, bool place = true) {
    auto& go = scene().CreateObject("insect");
    go.SetActive(false);
    go.setLayer(8);
    go.transform().setPosition({at.x, at.y, 0});
    go.AddComponent<engine::Rigidbody2D>().setDrag(kDrag);
    go.AddComponent<engine::CircleCollider2D>().setRadius(0.3f);
    go.AddComponent<engine::PathAgent>();
    auto& insect = go.AddComponent<InsectManager>();
    insect.speed = 4;
    scene().container().Inject(insect);
    go.SetActive(true);
    if (place) insect.Place({at.x, at.y, 7});
    return insect;
  }
  engine::GameObject& Box(const char* name, engine::Vector2 at, engine::Vector2 size, int layer, bool trigger) {
    auto& go = scene().CreateObject(name);
    go.SetActive(false);
    go.setLayer(layer);
    go.transform().setPosition({at.x, at.y, 0});
    auto& box = go.AddComponent<engine::BoxCollider2D>();
    box.setSize(size);
    box.setIsTrigger(trigger);
    return go;
  }
  template <class T>
  T& Activate(engine::GameObject& go, T& c) {
    scene().container().Inject(c);
    go.SetActive(true);
    return c;
  }
  void Steps(int n) {
    int target = counter->steps + n;
    while (counter->steps < target) Frames(1);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  Quenvar::SDK::Signal bus;
  RecordingParticles particles;
  std::unique_ptr<engine::Navigation> navigation;
  std::unique_ptr<engine::Physics2D> physics;
  TargetPoint* target = nullptr;
  InsectAIPathUpdateScheduler* scheduler = nullptr;
  StepCounter* counter = nullptr;
  std::vector<engine::Vector3> deaths;
};

}  // namespace

TEST_F(InsectsTest, DestinationsFallInTheSquareAroundTheTarget) {
  for (int i = 0; i < 200; ++i) {
    engine::Vector3 p = target->GetPosition();
    EXPECT_GE(p.x, 2);
    EXPECT_LE(p.x, 4);
    EXPECT_GE(p.y, 3);
    EXPECT_LE(p.y, 5);
    EXPECT_EQ(p.z, 0);
  }
}

TEST_F(InsectsTest, APlacedInsectWalksToTheTargetAndStandsStillWhileGameTimeIsFrozen) {
  InsectManager& insect = Insect({-6, -6});
  EXPECT_EQ(insect.transform().position().z, 0);  // the spawn point's z is dropped
  Seconds(0.4);
  EXPECT_EQ(insect.schedulerId(), -1);
  Seconds(0.2);
  EXPECT_EQ(insect.schedulerId(), 0);
  EXPECT_TRUE(insect.agent().hasPath());
  Seconds(1);
  EXPECT_GT(insect.transform().position().x, -5.5f);
  // At full speed when game time stops: the next step holds it, with no glide on its drag.
  QvTime::scale = 0;
  Steps(1);
  const engine::Vector3 held = insect.transform().position();
  Frames(60);
  EXPECT_EQ(insect.transform().position(), held);
  QvTime::scale = 1;
  Seconds(4);
  engine::Vector3 there = insect.transform().position();
  EXPECT_NEAR(there.x, 3, 1.2f);
  EXPECT_NEAR(there.y, 4, 1.2f);
}

TEST_F(InsectsTest, TheRotationReplansOneInsectPerStepAndReusesFreedSlots) {
  std::vector<InsectManager*> insects;
  for (int i = 0; i < 4; ++i) insects.push_back(&Insect({-8.f + i, -8}));
  Seconds(0.6);
  ASSERT_EQ(scheduler->slotCount(), 4u);
  InsectManager& dying = *insects[2];
  EXPECT_EQ(dying.schedulerId(), 2);
  dying.DestroySelf(true);
  EXPECT_EQ(deaths.size(), 1u);
  InsectManager& next = Insect({5, -8});
  Seconds(0.6);
  EXPECT_EQ(next.schedulerId(), 2);  // the freed slot
  EXPECT_EQ(scheduler->slotCount(), 4u);
}

TEST_F(InsectsTest, AnInsectKilledBeforeItsPlacementStepTakesNoSlot) {
  InsectManager& insect = Insect({0, 0});
  Seconds(0.3);
  insect.DestroySelf(true);
  insect.DestroySelf(false);  // dies once: the first cause decides
  Seconds(1);
  EXPECT_EQ(deaths.size(), 1u);
  EXPECT_EQ(scheduler->slotCount(), 0u);
  ASSERT_EQ(particles.played.size(), 2u);
  EXPECT_EQ(particles.played[0], ParticleId::InsectBloodFx);
  EXPECT_EQ(particles.played[1], ParticleId::InsectBloodPuddleFx);
}

// The blood pools are taken once, for every insect: a crushed insect places
// the next instance of each at its death point.
TEST_F(InsectsTest, TheBloodPoolsAreTakenOnceAndACrushedInsectPlacesTheirInstancesAtItsDeath) {
  InsectManager& first = Insect({1, 2}, false);
  InsectManager& second = Insect({-2, 1}, false);
  EXPECT_EQ(particles.poolRequests, 2);  // one a pool, for both insects
  for (InsectManager* insect : {&first, &second}) {
    const engine::Vector3 at = insect->transform().position();
    insect->DestroySelf(true);
    for (ParticleId id : {ParticleId::InsectBloodFx, ParticleId::InsectBloodPuddleFx}) {
      const auto& fx = *particles.pools.at(id)->item;
      EXPECT_TRUE(fx.gameObject().activeSelf());
      EXPECT_EQ(fx.transform().position(), at);
    }
  }
  EXPECT_EQ(particles.poolRequests, 2);
  EXPECT_EQ(particles.plays, 0);
  EXPECT_THAT(particles.played,
              ::testing::ElementsAre(ParticleId::InsectBloodFx, ParticleId::InsectBloodPuddleFx,
                                     ParticleId::InsectBloodFx, ParticleId::InsectBloodPuddleFx));
}

// An effect missing from the settings stops the pools' set-up, and with it
// the first insect's, before any kill.
TEST_F(InsectsTest, AnInsectsEffectMissingFromTheSettingsStopsTheSetUp) {
  struct Case {
    std::vector<ParticleId> configured;
    const char* missing;
  };
  const Case cases[] = {
      {{ParticleId::InsectBloodFx}, "InsectBloodPuddleFx"},
      {{ParticleId::InsectBloodPuddleFx}, "InsectBloodFx"},
      {{}, "InsectBloodFx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.missing);
    particles.pools.clear();
    for (ParticleId id : c.configured) particles.Configure(scene(), id);
    InsectBloodPools pools;
    try {
      pools.Construct(particles);
      ADD_FAILURE() << "set up without a pool";
    } catch (const engine::InvalidOperationException& e) {
      EXPECT_THAT(e.what(), ::testing::HasSubstr(std::string("no pool of ") + c.missing));
    }
  }
  EXPECT_THROW(Insect({0, 0}, false), engine::InvalidOperationException);
}

TEST_F(InsectsTest, AFallingInsectSinksTurnsIntangibleAndGoes) {
  InsectManager& insect = Insect({0, 0}, false);
  engine::Handle<engine::GameObject> go(insect.gameObject());
  auto* collider = insect.GetComponent<engine::CircleCollider2D>();
  insect.DestroySelf(false);
  Seconds(0.1);
  EXPECT_TRUE(collider->enabled());
  Seconds(0.1);
  EXPECT_FALSE(collider->enabled());
  Seconds(0.25);
  ASSERT_TRUE(go);
  EXPECT_NEAR(go->transform().position().z, 2 * 0.45f, 0.1f);
  Seconds(0.1);
  EXPECT_FALSE(go);
  EXPECT_TRUE(particles.played.empty());
}

TEST_F(InsectsTest, FrozenGameTimeHoldsAFallingInsectAtItsDepth) {
  InsectManager& insect = Insect({0, 0}, false);
  insect.DestroySelf(false);
  QvTime::scale = 0;
  Seconds(0.3);
  EXPECT_EQ(insect.transform().position().z, 0);
}

TEST_F(InsectsTest, KillObstaclesCrushDeadZonesDropAndTheTargetZoneFailsOnce) {
  auto& killGo = Box("kill", {0, 3}, {4, 1}, 10, false);
  Activate(killGo, killGo.AddComponent<ObstacleKill>());
  auto& zoneGo = Box("zone", {6, 0}, {2, 2}, 11, true);
  Activate(zoneGo, zoneGo.AddComponent<DeadZoneDispatcher>());
  auto& targetGo = Box("goal", {-6, 0}, {2, 2}, 11, true);
  Activate(targetGo, targetGo.AddComponent<TargetReachDispatcher>());
  std::vector<GameStatus> statuses;
  bus.GetObservable<GameStatus>().Subscribe([&](GameStatus s) { statuses.push_back(s); });

  // Unplaced insects with their agents off, thrown by hand.
  InsectManager& crushed = Insect({0, 0}, false);
  crushed.agent().setEnabled(false);
  crushed.GetComponent<engine::Rigidbody2D>()->setVelocity({0, 6});
  InsectManager& dropped = Insect({3, 0}, false);
  dropped.agent().setEnabled(false);
  dropped.GetComponent<engine::Rigidbody2D>()->setVelocity({6, 0});
  Steps(60);
  EXPECT_EQ(deaths.size(), 2u);
  EXPECT_EQ(particles.played.size(), 2u);  // only the crushed one bleeds

  auto& wall = Box("wall", {0, 0}, {1, 0.2f}, 9, false);
  auto& rb = wall.AddComponent<engine::Rigidbody2D>();
  wall.SetActive(true);
  rb.setVelocity({0, 6});
  for (int i = 0; i < 2; ++i) {
    auto& runner = Insect({-3, 0}, false);
    runner.agent().setEnabled(false);
    runner.GetComponent<engine::Rigidbody2D>()->setVelocity({-8, 0});
  }
  Steps(30);
  EXPECT_TRUE(static_cast<bool>(engine::Handle<engine::GameObject>(wall)));  // a wall is not crushed
  EXPECT_THAT(statuses, ::testing::ElementsAre(GameStatus::Running, GameStatus::Fail));
}

TEST_F(InsectsTest, AnObstacleShownDuringTheLevelBlocksPathsAtOnce) {
  auto* finder = engine::PathFinder::Active();
  ASSERT_NE(finder, nullptr);
  std::vector<engine::Vector2> path;
  EXPECT_EQ(finder->FindPath({-5, 0}, {5, 0}, 0.3f, path), engine::PathStatus::Complete);
  std::size_t straight = path.size();
  auto& blockGo = Box("block", {0, 0}, {1, 12}, 10, false);
  Activate(blockGo, blockGo.AddComponent<HiddeObstacle>());
  ASSERT_EQ(finder->FindPath({-5, 0}, {5, 0}, 0.3f, path), engine::PathStatus::Complete);
  EXPECT_GT(path.size(), straight);  // around the block now
}
