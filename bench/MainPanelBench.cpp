// One offscreen frame of the game scene's Main panel at rest, at two screen
// sizes, in CPU time: BM_MainPanelFrame as the game runs it (a frame that
// shows the picture already drawn is not drawn), BM_MainPanelDrawn drawn
// every frame (the world behind the panel copied as a kept backdrop).
// Goal: under 3 ms at 540 x 960 and no allocation a frame; today's figures
// are in docs/architecture.md.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "BuildSettings.h"
#include "CountingAllocator.h"
#include "FinishedTutorial.h"
#include "engine/loop/Runtime.h"
#include "engine/nav/Navigation.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/queries/Physics.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/UiRenderer.h"
#include "game/bootstrap/GameTypes.h"

namespace {

/// A frame of the Main panel at rest. With `drawEach`, an overlay changes
/// an invisible fill every frame, so each frame is drawn as a changing one
/// would be; without it, frames that show the same picture are not drawn.
void MainPanel(benchmark::State& state, bool drawEach) {
  auto dir = std::filesystem::temp_directory_path() / "antwall-bench-main-panel";
  std::filesystem::create_directories(dir);
  bench::StoreFinishedTutorial(dir);
  engine::Application::setPersistentDataPath(dir.string());
  engine::Runtime::Options o;
  o.assetsRoot = build_settings::kAssetsDir;
  engine::Runtime runtime(std::move(o));
  Quenvar::Game::RegisterGameTypes(runtime.types());
  // The layers the game runs the scene with: its world's colliders need them.
  engine::Navigation navigation(runtime);
  engine::Physics2D physics2d(runtime);
  engine::Physics queries(runtime);
  engine::RenderSystem render(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  engine::ui::UiRenderer ui(render);
  runtime.AddSystem(render);
  bool odd = false;
  engine::rx::Disposable nudge;
  if (drawEach)
    nudge = render.AddOverlay([&odd](engine::Canvas2D& c) {
      odd = !odd;
      c.FillRect({{0, 0}, {1, 1}}, {odd ? 1.f : 0.f, 0, 0, 0});
    });
  runtime.LoadSceneNow(1);
  runtime.RunFrames(60);  // the show transition is over
  const std::uint64_t before = benchsupport::g_allocations, drawnBefore = render.drawnFrames();
  for (auto _ : state) runtime.RunFrame();
  state.counters["allocs/frame"] = benchmark::Counter(
      static_cast<double>(benchsupport::g_allocations - before), benchmark::Counter::kAvgIterations);
  state.counters["drawn"] = benchmark::Counter(static_cast<double>(render.drawnFrames() - drawnBefore),
                                               benchmark::Counter::kAvgIterations);
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)));
}

void BM_MainPanelFrame(benchmark::State& state) { MainPanel(state, false); }
void BM_MainPanelDrawn(benchmark::State& state) { MainPanel(state, true); }
BENCHMARK(BM_MainPanelFrame)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_MainPanelDrawn)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
