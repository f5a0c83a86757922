// Cost of the frame loop itself: an empty frame with many active components.
#include <benchmark/benchmark.h>

#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {

class Idle : public engine::Component {
 public:
  int updates = 0;
  void Update() override { ++updates; }
};

void BM_EmptyFrame(benchmark::State& state) {
  engine::Runtime runtime(engine::Runtime::Options{});
  engine::Scene& scene = runtime.CreateScene("bench");
  for (int i = 0; i < state.range(0); ++i) scene.CreateObject("o").AddComponent<Idle>();
  runtime.RunFrame();  // Start runs here
  for (auto _ : state) runtime.RunFrame();
  state.counters["components"] = static_cast<double>(state.range(0));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_EmptyFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
