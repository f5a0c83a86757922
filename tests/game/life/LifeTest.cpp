#include <gmock/gmock.h>

#include "core/common/QvTime.h"
#include "core/signal/Signal.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/Physics.h"
#include "engine/queries/SphereCollider.h"
#include "game/life/Life.h"
#include "game/progression/IdleLevel.h"
#include "game/walls/HammerRefillController.h"
#include "support/EngineFixture.h"

using namespace Quenvar::Game;
using Quenvar::SDK::Progression;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

/// Remembers what it was shown.
class ShownProgress : public engine::Component, public Quenvar::SDK::IProgressionRenderer {
 public:
  std::vector<Progression> shown;
  void SetProgression(Progression p) override { shown.push_back(p); }
  void SetProgression(Progression, Progression end) override { shown.push_back(end); }
};

/// Counts the fixed steps.
class StepCounter : public engine::Component {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

class LifeTest : public testsupport::EngineFixture {
 protected:
  LifeTest() {
    Quenvar::Sdk::QvTime::scale = 1;
    IdleLevelConfig row;
    row.id = IdleLevelId::Life;
    row.cost = {10, 2};
    row.initRefill = 2;
    row.incRefill = 1;
    levels = std::make_unique<IdleLevelGroup>(db, "idle", std::vector{row});
    auto& c = scene().container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Life>(life);
    c.BindInstance<IdleLevelGroup>(*levels);
    auto& controller = scene().CreateObject("life").AddComponent<LifeController>();
    c.Inject(controller);
    auto& go = scene().CreateObject("border");
    border = &go.AddComponent<LifeBorderTrigger>();
    c.Inject(*border);
    bus.GetObservable<GameStatus>().Subscribe([this](GameStatus s) { statuses.push_back(s); });
    Status(GameStatus::Running);
  }
  ~LifeTest() override { Quenvar::Sdk::QvTime::scale = 1; }
  void Status(GameStatus s) { bus.GetDispatcher<GameStatus>().Value(s); }
  /// Fixed steps of 0.02 s: the engine's step; frames of 1/60 s carry them.
  void Steps(int n) {
    if (!counter) counter = &scene().CreateObject("steps").AddComponent<StepCounter>();
    int target = counter->steps + n;
    while (counter->steps < target) Frames(1);
  }
  engine::Collider& Someone() {
    if (!someone) someone = &scene().CreateObject("insect").AddComponent<engine::SphereCollider>();
    return *someone;
  }

  Quenvar::SDK::Signal bus;
  Storage::MemoryDocumentDB db;
  std::unique_ptr<IdleLevelGroup> levels;
  Life life;
  LifeBorderTrigger* border = nullptr;
  engine::SphereCollider* someone = nullptr;
  StepCounter* counter = nullptr;
  std::vector<GameStatus> statuses;
};

}  // namespace

TEST_F(LifeTest, AShortVisitCostsNothing) {
  EXPECT_FLOAT_EQ(life.Max(), 2);
  border->OnTriggerStay(Someone());
  Steps(10);  // 0.2 s
  border->OnTriggerExit(Someone());
  Steps(50);
  EXPECT_FLOAT_EQ(life.Current(), 2);
  border->OnTriggerStay(Someone());
  Steps(12);  // a full grace time again: nothing before 0.25 s
  EXPECT_FLOAT_EQ(life.Current(), 2);
}

TEST_F(LifeTest, StayingDrainsAfterTheGraceAndFailsOnceThenRefills) {
  border->OnTriggerStay(Someone());
  Steps(12);  // 0.24 s of grace
  EXPECT_FLOAT_EQ(life.Current(), 2);
  Steps(1);
  EXPECT_LT(life.Current(), 2);
  Steps(97);  // about 2 s of drain
  EXPECT_THAT(statuses, ::testing::ElementsAre(GameStatus::Waiting, GameStatus::Running));
  Steps(3);
  EXPECT_THAT(statuses, ::testing::ElementsAre(GameStatus::Waiting, GameStatus::Running, GameStatus::Fail));
  EXPECT_FLOAT_EQ(life.Current(), 2);  // every status refills
  Steps(200);                           // off while failed
  EXPECT_FLOAT_EQ(life.Current(), 2);
  EXPECT_EQ(statuses.size(), 3u);
}

TEST_F(LifeTest, FrozenGameTimeHoldsTheGraceAndThePool) {
  border->OnTriggerStay(Someone());
  Steps(20);
  float at = life.Current();
  Quenvar::Sdk::QvTime::scale = 0;
  Steps(100);
  EXPECT_FLOAT_EQ(life.Current(), at);
}

TEST_F(LifeTest, BuyingALifeLevelResizesAndRefillsThePool) {
  life.Remove(1.5f);
  levels->Get(IdleLevelId::Life)->Inc();
  EXPECT_FLOAT_EQ(life.Max(), 3);
  EXPECT_TRUE(life.IsFull());
}

TEST_F(LifeTest, TheHudShowsTheLifeLostAndWarnsWhileItFalls) {
  auto& hud = scene().CreateObject("hud");
  auto& text = scene().CreateObject("text", &hud.transform()).AddComponent<ShownProgress>();
  auto& image = scene().CreateObject("image", &hud.transform()).AddComponent<ShownProgress>();
  auto& state = hud.AddComponent<UILifeStateRenderer>();
  state.progressionText = &text.gameObject();
  state.progressionImage = &image.gameObject();
  scene().container().Inject(state);
  levels->Get(IdleLevelId::Life)->Inc();  // Max 3
  life.Remove(0.5f);
  EXPECT_EQ(text.shown.back(), Progression(3, 0));
  EXPECT_EQ(image.shown.back(), Progression(300, 50));

  auto& warning = scene().CreateObject("warning").AddComponent<UILifeWarningRenderer>();
  scene().container().Inject(warning);
  EXPECT_FALSE(warning.gameObject().activeSelf());
  life.Remove(0.1f);
  EXPECT_TRUE(warning.gameObject().activeSelf());
  Steps(40);
  life.Remove(0.1f);  // still falling: stays
  Steps(40);
  EXPECT_TRUE(warning.gameObject().activeSelf());
  Steps(12);
  EXPECT_FALSE(warning.gameObject().activeSelf());
  life.Remove(0.1f);
  EXPECT_TRUE(warning.gameObject().activeSelf());
  life.Reset();
  EXPECT_FALSE(warning.gameObject().activeSelf());
}

TEST_F(LifeTest, ABodyInsideTheBorderTriggerDrainsLife) {
  auto queries = std::make_unique<engine::Physics>(runtime());
  auto& box = border->gameObject().AddComponent<engine::BoxCollider>();
  box.size = {4, 4, 4};
  box.isTrigger = true;
  Someone();  // a sphere at the origin, inside
  Steps(30);
  EXPECT_LT(life.Current(), 2);
  someone->transform().setPosition({50, 0, 0});
  Steps(2);
  float after = life.Current();
  Steps(30);
  EXPECT_FLOAT_EQ(life.Current(), after);
  someone = nullptr;
  queries.reset();
}

TEST_F(LifeTest, TheRefillDisplayFeedsTheRenderersThatWereActive) {
  auto& hud = scene().CreateObject("hammer");
  auto& on = scene().CreateObject("on", &hud.transform()).AddComponent<ShownProgress>();
  auto& offGo = scene().CreateObject("off", &hud.transform());
  auto& off = offGo.AddComponent<ShownProgress>();
  offGo.SetActive(false);
  auto& display = hud.AddComponent<UIHammerProgressionRenderer>();
  scene().container().Inject(display);
  bus.GetDispatcher<HammerProgression>().Value(HammerProgression({100, 40}));
  EXPECT_EQ(on.shown.back(), Progression(100, 40));
  EXPECT_TRUE(off.shown.empty());
}
