// The battle as a player sees it, drawn offscreen: the game scene on world
// 1 (under bench/battle's schedule, its total of kills put out of the
// benchmark's reach so the level never ends), 100 insects walking to the
// nest, 20 released walls and 20 blood effects playing; insects that die or
// near the nest and walls whose life ends are replaced between frames, so
// the battle keeps its size, its kills, coin bursts and the camera easing
// back after them.
// BM_BattleDraw times the drawing alone (scene, shadows, particles and the
// HUD through the offscreen loops) at 540 x 960 and 1080 x 1920, the battle
// going on between the timed drawings (1080 x 1920 on one thread and in
// bands on up to four: "threads"); BM_BattleFrame a whole frame with it.
// Their "steady" runs keep the same battle without its kills and spawns: the
// kill obstacles and dead zones are off, and walls that have moved on are put
// back where they started instead of being made again, so insects walk and
// walls push them, but nothing new appears and no coin text changes.
// Goals: the drawing under 1.5 ms of CPU at 540 x 960 and 3 ms at 1080 x
// 1920; no allocation in a frame, with kills or steady, once warm (the wall
// material counts up a few times a second in any battle, a kill's coins
// and payout text in the other). A frame counts its kills, their rewards
// and the first frames of the objects made for them; making those objects
// (between the frames) is not counted. Both report the allocations a frame
// (malloc included) and the share of frames without any; the numbers are
// reported, never checked (today's in docs/architecture.md). Set
// ANTWALL_BENCH_SHOT to a PNG path to see the last frame drawn.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "CountingAllocator.h"
#include "OverlaidAssets.h"
#include "core/signal/ISignal.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"
#include "engine/loop/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/nav/PathAgent.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/queries/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiRenderer.h"
#include "game/bootstrap/GameTypes.h"
#include "game/flow/GameStatus.h"
#include "game/insects/Insects.h"
#include "game/insects/Zones.h"
#include "game/progression/LevelProgressionMessage.h"
#include "game/walls/DrawWallController.h"
#include "game/walls/Wall.h"

namespace {

using namespace Quenvar::Game;

constexpr int kInsects = 100, kWalls = 20, kEffects = 20;
// World 1's life border lies below y = -13.5: insects past this line go back
// to the top before they cost a life, so the level never ends.
constexpr float kArrivedBelow = -12.f, kLostX = 11.f;
// How far a wall of the steady battle travels before it is put back.
constexpr float kWallReach = 8.f;

const std::array<const char*, 3> kKinds = {"insects/smallAnt.json", "insects/mediumAnt.json",
                                           "insects/bigAnt.json"};

class BattleScene {
  // First made and last gone: the runtime reads from it.
  bench::OverlaidAssets files_;

 public:
  explicit BattleScene(int width = 540, int height = 960, bool steady = false)
      : files_("battle", ANTWALL_BENCH_BATTLE_DIR), steady_(steady) {
    engine::Runtime::Options o;
    o.assetsRoot = files_.assets().string();
    rt = std::make_unique<engine::Runtime>(std::move(o));
    RegisterGameTypes(rt->types());
    navigation = std::make_unique<engine::Navigation>(*rt);
    physics2d = std::make_unique<engine::Physics2D>(*rt);
    queries = std::make_unique<engine::Physics>(*rt);
    render = std::make_unique<engine::RenderSystem>(width, height);
    ui = std::make_unique<engine::ui::UiRenderer>(*render);
    rt->AddSystem(*render);
    engine::Scene& scene = rt->LoadSceneNow(1);
    rt->RunFrames(70);  // the world is made and its graph scanned
    auto& signal = scene.container().Resolve<Quenvar::SDK::ISignal>();
    status_ = &signal.GetDispatcher<GameStatus>();
    status_->Value(GameStatus::Running);
    // The schedule's size is the level's total of kills, which the
    // benchmark's kills reach within a thousand or so frames and win the
    // level; the total out of their reach keeps the battle going however
    // long it is timed (the progress bar stays near empty).
    signal.GetDispatcher<LevelProgressionMessage>().Value(
        LevelProgressionMessage(std::numeric_limits<std::int32_t>::max(), 0));
    if (steady_)
      for (engine::GameObject* go : scene.AllObjectsInHierarchyOrder()) {
        for (auto* c : go->GetComponents<ObstacleKill>()) c->setEnabled(false);
        for (auto* c : go->GetComponents<DeadZoneDispatcher>()) c->setEnabled(false);
      }
    factory_ =
        &scene.container().Resolve<engine::inject::IFactory<engine::GameObject&, const engine::Template&>>();
    wallTemplate_ = scene.Find("Drawing")->GetComponent<DrawWallController>()->wallTemplate.shared();
    for (int i = 0; i < kInsects; ++i) MakeInsect(i);
    for (int i = 0; i < kWalls; ++i) MakeWall(i);
    auto blood = rt->assets().Load<engine::Template>("effects/insectBlood.json");
    for (int i = 0; i < kEffects; ++i) {
      engine::GameObject& go = factory_->Create(*blood);
      go.transform().setPosition({static_cast<float>(i % 5) * 3.f - 6.f, static_cast<float>(i / 5) * 3.f, 0});
      effects.emplace_back(go.GetComponent<engine::ParticleSystem>());
    }
    for (int frame = 0; frame < 120; ++frame) Step(frame);  // insects on their way, the camera settling
  }

  ~BattleScene() {
    effects.clear();
    rt->RemoveSystem(*render);
    ui.reset();
    queries.reset();
    physics2d.reset();
    navigation.reset();
    rt.reset();
    render.reset();
  }

  /// Keeps the battle as it was set up: a killed insect or an ended wall is
  /// made again, insects near the nest go back to the top, the effects start
  /// again now and then. Throws if the level ended all the same (before
  /// making anything: walls made then remove themselves at once).
  void Upkeep(std::int64_t frame) {
    if (status_->Value() != GameStatus::Running) throw std::runtime_error("the battle ended");
    for (int i = 0; i < kInsects; ++i) {
      engine::GameObject* go = insects_[static_cast<std::size_t>(i)].get();
      InsectManager* insect = go ? go->GetComponent<InsectManager>() : nullptr;
      if (!insect || insect->isDestroyed()) {
        MakeInsect(i);
        continue;
      }
      const engine::Vector3 p = go->transform().position();
      if (p.y < kArrivedBelow || std::abs(p.x) > kLostX) {
        go->transform().setPosition(Start(i));
        if (auto* rb = go->GetComponent<engine::Rigidbody2D>()) rb->setVelocity({0, 0});
        insect->agent().SearchPath();
      }
    }
    for (int i = 0; i < kWalls; ++i) {
      engine::GameObject* go = walls_[static_cast<std::size_t>(i)].get();
      if (!go) {
        MakeWall(i);
      } else if (steady_) {
        if (auto* life = go->GetComponent<WallLife>()) life->SetLife(60.f);
        const engine::Vector3 p = go->transform().position(), from = wallStarts_[static_cast<std::size_t>(i)];
        if (glm::distance(glm::vec2(p.x, p.y), glm::vec2(from.x, from.y)) > kWallReach) {
          go->transform().setPosition(from);
          if (auto* rb = go->GetComponent<engine::Rigidbody2D>()) rb->setVelocity({0, 0});
        }
      }
    }
    if (frame % 30 == 0)
      for (auto& p : effects)
        if (p) p->Play();
  }

  /// One frame of play with its upkeep.
  void Step(std::int64_t frame) {
    Upkeep(frame);
    rt->RunFrame();
  }

  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<engine::Navigation> navigation;
  std::unique_ptr<engine::Physics2D> physics2d;
  std::unique_ptr<engine::Physics> queries;
  std::unique_ptr<engine::RenderSystem> render;
  std::unique_ptr<engine::ui::UiRenderer> ui;
  std::vector<engine::Handle<engine::ParticleSystem>> effects;

 private:
  /// Rows across the top of the field, above the stump at (-3, 13).
  static engine::Vector3 Start(int i) {
    return {static_cast<float>(i % 10) * 1.8f - 8.f, 15.f + static_cast<float>(i / 10) * 0.7f, 0};
  }

  void MakeInsect(int i) {
    auto t = rt->assets().Load<engine::Template>(kKinds[static_cast<std::size_t>(i) % kKinds.size()]);
    engine::GameObject& go = factory_->Create(*t);
    InsectManager* insect = go.GetComponent<InsectManager>();
    if (!insect) throw std::runtime_error("an insect was made without its InsectManager");
    insect->Place(Start(i));
    insects_[static_cast<std::size_t>(i)].Reset(&go);
  }

  /// A released wall across the field at spot i.
  void MakeWall(int i) {
    engine::GameObject& go = factory_->Create(*wallTemplate_);
    Wall* made = go.GetComponent<Wall>();
    if (!made) throw std::runtime_error("a wall was made without its Wall");
    Wall& wall = *made;
    wall.SetColor({0.3f, 0.6f, 1.f, 1});
    const float x = static_cast<float>(i % 5) * 4.f - 8.f, y = static_cast<float>(i / 5) * 4.f - 10.f;
    for (int k = 0; k < 4; ++k)
      wall.AddPoint(k, {x - 1.8f + 1.2f * static_cast<float>(k), y + (k == 1 || k == 2 ? 0.3f : 0.f), 0});
    wall.Release(1);
    walls_[static_cast<std::size_t>(i)].Reset(&go);
    wallStarts_[static_cast<std::size_t>(i)] = go.transform().position();
  }

  bool steady_ = false;
  Quenvar::SDK::ISignalDispatcher<GameStatus>* status_ = nullptr;

  engine::inject::IFactory<engine::GameObject&, const engine::Template&>* factory_ = nullptr;
  std::shared_ptr<engine::Template> wallTemplate_;
  std::array<engine::Handle<engine::GameObject>, kInsects> insects_{};
  std::array<engine::Handle<engine::GameObject>, kWalls> walls_{};
  std::array<engine::Vector3, kWalls> wallStarts_{};
};

/// Heap allocations a frame, and the share of frames that made none: a
/// frame allocates only for what is new in it (a kill's objects), never for
/// what it drew before. A text drawn for the first time (a counter that
/// moved) is composed from cached glyphs into a reused image, which should
/// allocate nothing either; the frames that compose one are counted apart
/// ("new-text") so "allocs/same-text frame", the others' average, shows it.
struct AllocationTally {
  std::uint64_t allocations = 0, quiet = 0, frames = 0;
  std::uint64_t sameText = 0, sameTextAllocations = 0;

  /// Runs one frame's work and counts what it allocated.
  template <class F>
  void Count(const engine::RenderSystem& render, F&& work) {
    const std::uint64_t before = benchsupport::g_allocations, texts = render.textImagesMade();
    work();
    const std::uint64_t made = benchsupport::g_allocations - before;
    allocations += made;
    quiet += made == 0;
    ++frames;
    if (render.textImagesMade() == texts) {
      ++sameText;
      sameTextAllocations += made;
    }
  }

  void Report(benchmark::State& state) const {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["alloc-free"] =
        benchmark::Counter(static_cast<double>(quiet), benchmark::Counter::kAvgIterations);
    state.counters["new-text"] =
        benchmark::Counter(static_cast<double>(frames - sameText), benchmark::Counter::kAvgIterations);
    state.counters["allocs/same-text frame"] =
        sameText ? static_cast<double>(sameTextAllocations) / static_cast<double>(sameText) : 0.0;
  }
};

/// One drawing, on its own so a profiler can count it alone.
[[gnu::noinline]] void DrawOnce(engine::RenderSystem& render) { render.Render(); }

void BM_BattleDraw(benchmark::State& state) {
  BattleScene battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
  battle.render->SetDrawingThreads(static_cast<int>(state.range(3)));
  // The battle goes on between the timed drawings, so each draws a new frame.
  battle.rt->RemoveSystem(*battle.render);
  std::int64_t frame = 0;
  AllocationTally tally;
  for (auto _ : state) {
    state.PauseTiming();
    battle.Step(frame++);
    state.ResumeTiming();
    tally.Count(*battle.render, [&] { DrawOnce(*battle.render); });
  }
  tally.Report(state);
  battle.rt->AddSystem(*battle.render);
  if (const char* shot = std::getenv("ANTWALL_BENCH_SHOT")) battle.render->SaveScreenshot(shot);
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) +
                 ", 100 insects, 20 walls, 20 effects" + (state.range(2) ? ", steady" : ", kills") +
                 (state.range(3) > 1 ? ", up to " + std::to_string(state.range(3)) + " threads" : ", one thread"));
}
BENCHMARK(BM_BattleDraw)
    ->ArgNames({"w", "h", "steady", "threads"})
    ->Args({540, 960, 0, 4})
    ->Args({1080, 1920, 0, 4})
    ->Args({1080, 1920, 0, 1})
    ->Args({540, 960, 1, 4})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

void BM_BattleFrame(benchmark::State& state) {
  const bool steady = state.range(0) != 0;
  BattleScene battle(540, 960, steady);
  std::int64_t frame = 0;
  AllocationTally tally;
  for (auto _ : state) {
    state.PauseTiming();
    battle.Upkeep(frame++);
    state.ResumeTiming();
    tally.Count(*battle.render, [&] { battle.rt->RunFrame(); });
  }
  tally.Report(state);
  state.SetLabel(std::string("540x960, 100 insects, 20 walls, 20 effects, simulation and drawing") +
                 (steady ? ", steady" : ", kills"));
}
BENCHMARK(BM_BattleFrame)
    ->ArgName("steady")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
