// The battle as a player sees it, drawn offscreen at 540 x 960: the game
// scene running, 100 insects walking to the nest, 20 released walls and 20
// blood effects playing. BM_BattleDraw times the drawing alone (scene,
// shadows, particles and the HUD through the software renderer);
// BM_BattleFrame a whole frame with it. Goal: under 3 ms of CPU a frame for
// the drawing; the numbers are reported, never checked. Here (15 shared
// cores): BM_BattleDraw 7-11 ms through SDL's software renderer (about 84
// million instructions a frame), about 3.5 ms with the engine's own
// offscreen loops (about 18 million); BM_BattleFrame about 3.5-4 ms. With
// the grounds as tinted textures: BM_BattleDraw 11-14 ms (about 80
// million) tinting pixel by pixel, about 7 ms (about 42 million) with
// tinted spans four pixels a step (7-8 ms loaded); BM_BattleFrame about 7-8 ms.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "core/signal/ISignal.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"
#include "engine/loop/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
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
#include "game/walls/DrawWallController.h"
#include "game/walls/Wall.h"

namespace {

namespace fs = std::filesystem;
using namespace Quenvar::Game;

constexpr int kInsects = 100, kWalls = 20, kEffects = 20;

class BattleScene {
 public:
  BattleScene() {
    data_ = fs::temp_directory_path() / ("antwall-battle-bench-" + std::to_string(::getpid()));
    fs::remove_all(data_);
    fs::create_directories(data_);
    engine::Application::setPersistentDataPath(data_.string());
    engine::Runtime::Options o;
    o.assetsRoot = build_settings::kAssetsDir;
    rt = std::make_unique<engine::Runtime>(std::move(o));
    RegisterGameTypes(rt->types());
    navigation = std::make_unique<engine::Navigation>(*rt);
    physics2d = std::make_unique<engine::Physics2D>(*rt);
    queries = std::make_unique<engine::Physics>(*rt);
    render = std::make_unique<engine::RenderSystem>(540, 960);
    ui = std::make_unique<engine::ui::UiRenderer>(*render);
    rt->AddSystem(*render);
    engine::Scene& scene = rt->LoadSceneNow(1);
    rt->RunFrames(70);  // the world is made and its graph scanned
    scene.container().Resolve<Quenvar::SDK::ISignal>().GetDispatcher<GameStatus>().Value(GameStatus::Running);

    auto& factory =
        scene.container().Resolve<engine::inject::IFactory<engine::GameObject&, const engine::Template&>>();
    const std::array<const char*, 3> kinds = {"insects/smallAnt.json", "insects/mediumAnt.json",
                                              "insects/bigAnt.json"};
    for (int i = 0; i < kInsects; ++i) {
      auto t = rt->assets().Load<engine::Template>(kinds[static_cast<std::size_t>(i) % kinds.size()]);
      engine::GameObject& go = factory.Create(*t);
      go.GetComponent<InsectManager>()->Place(
          {static_cast<float>(i % 10) * 1.8f - 8.f, 10.f + static_cast<float>(i / 10) * 1.2f, 0});
    }
    auto wallTemplate = scene.Find("Drawing")->GetComponent<DrawWallController>()->wallTemplate.shared();
    for (int i = 0; i < kWalls; ++i) {
      engine::GameObject& go = factory.Create(*wallTemplate);
      Wall& wall = *go.GetComponent<Wall>();
      wall.SetColor({0.3f, 0.6f, 1.f, 1});
      const float x = static_cast<float>(i % 5) * 4.f - 8.f, y = static_cast<float>(i / 5) * 4.f - 10.f;
      for (int k = 0; k < 4; ++k)
        wall.AddPoint(k, {x - 1.8f + 1.2f * static_cast<float>(k), y + (k == 1 || k == 2 ? 0.3f : 0.f), 0});
      wall.Release(1);
    }
    auto blood = rt->assets().Load<engine::Template>("effects/insectBlood.json");
    for (int i = 0; i < kEffects; ++i) {
      engine::GameObject& go = factory.Create(*blood);
      go.transform().setPosition({static_cast<float>(i % 5) * 3.f - 6.f, static_cast<float>(i / 5) * 3.f, 0});
      effects.emplace_back(go.GetComponent<engine::ParticleSystem>());
    }
    rt->RunFrames(60);  // insects on their way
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
    std::error_code ignored;
    fs::remove_all(data_, ignored);
  }

  /// Starts the effects again now and then, so some are always playing.
  void Replay(std::int64_t frame) {
    if (frame % 30 != 0) return;
    for (auto& p : effects)
      if (p) p->Play();
  }

  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<engine::Navigation> navigation;
  std::unique_ptr<engine::Physics2D> physics2d;
  std::unique_ptr<engine::Physics> queries;
  std::unique_ptr<engine::RenderSystem> render;
  std::unique_ptr<engine::ui::UiRenderer> ui;
  std::vector<engine::Handle<engine::ParticleSystem>> effects;

 private:
  fs::path data_;
};

void BM_BattleDraw(benchmark::State& state) {
  BattleScene battle;
  std::int64_t frame = 0;
  battle.Replay(0);
  battle.rt->RunFrames(10);
  for (auto _ : state) {
    battle.render->Render();
    ++frame;
  }
  state.SetLabel("540x960, 100 insects, 20 walls, 20 effects");
}
BENCHMARK(BM_BattleDraw)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_BattleFrame(benchmark::State& state) {
  BattleScene battle;
  std::int64_t frame = 0;
  for (auto _ : state) {
    battle.Replay(frame++);
    battle.rt->RunFrame();
  }
  state.SetLabel("540x960, 100 insects, 20 walls, 20 effects, simulation and drawing");
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
