// Cost of drawing one offscreen frame: a tilted camera over a field of quads.
// The camera moves a little every frame, so each frame is drawn whole: an
// unchanged frame is not drawn at all, and one whose leading draws repeat
// is mostly the copy of the kept backdrop.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "engine/loop/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

void BM_OffscreenFrame(benchmark::State& state) {
  const int width = static_cast<int>(state.range(0));
  const int height = static_cast<int>(state.range(1));
  const int quads = static_cast<int>(state.range(2));
  engine::Runtime runtime(engine::Runtime::Options{});
  engine::Scene& scene = runtime.CreateScene("bench");
  engine::RenderSystem target(width, height);

  engine::GameObject& cam = scene.CreateObject("Main Camera");
  cam.setTag("MainCamera");
  cam.transform().setPosition({0, -14, -18});
  cam.transform().setRotation(engine::math::LookRotation({0, 14, 18}, {0, 0, -1}));
  cam.AddComponent<engine::Camera>();

  for (int i = 0; i < quads; ++i) {
    engine::GameObject& go = scene.CreateObject("quad");
    go.transform().setPosition({static_cast<float>(i % 20) - 10.f, static_cast<float>(i / 20) - 8.f, 0});
    auto& r = go.AddComponent<engine::SpriteRenderer>();
    r.size = {0.8f, 0.8f};
    r.color = {static_cast<float>(i % 7) / 7.f, 0.5f, 0.3f, 1};
  }
  target.Render();  // caches warm
  std::int64_t frame = 1;  // the warm frame stood at 0
  for (auto _ : state) {
    // Sways a tenth of a unit back and forth: the same field, a new picture.
    const float x = 0.1f * static_cast<float>(frame++ % 20) / 20.f;
    cam.transform().setPosition({x, -14, -18});
    target.Render();
  }
  state.counters["drawn"] =
      benchmark::Counter(static_cast<double>(target.drawnFrames() - 1), benchmark::Counter::kAvgIterations);
  state.counters["quads"] = static_cast<double>(quads);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OffscreenFrame)
    ->Args({540, 960, 300})
    ->Args({1080, 1920, 300})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
