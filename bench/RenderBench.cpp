// Cost of drawing one offscreen frame: a tilted camera over a field of quads.
#include <benchmark/benchmark.h>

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
  for (auto _ : state) target.Render();
  state.counters["quads"] = static_cast<double>(quads);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OffscreenFrame)->Args({540, 960, 300})->Args({1080, 1920, 300})->Unit(benchmark::kMillisecond);

}  // namespace
