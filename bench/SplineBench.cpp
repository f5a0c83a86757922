// A spawn-point query on a sampled line against the live spline, and one
// rebuild of a drawn wall's spline and ribbon as it gains a point.
#include <benchmark/benchmark.h>

#include <cmath>

#include "core/common/SplineCache.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/spline/SplineComputer.h"
#include "engine/spline/SplineMesh.h"

namespace {

engine::SplineComputer& Wavy(engine::Scene& scene, int points) {
  auto& sc = scene.CreateObject("line").AddComponent<engine::SplineComputer>();
  for (int i = 0; i < points; ++i)
    sc.SetPoint(i, engine::SplinePoint({static_cast<float>(i), std::sin(static_cast<float>(i)), 0}));
  sc.Rebuild();
  return sc;
}

void BM_SplineCacheEvaluate(benchmark::State& state) {
  engine::Runtime runtime(engine::Runtime::Options{});
  engine::SplineComputer& sc = Wavy(runtime.CreateScene("bench"), 16);
  Quenvar::SDK::SplineCache cache(sc, sc.sampleCount());
  double p = 0;
  for (auto _ : state) {
    p = p > 1 ? 0 : p + 0.0137;
    benchmark::DoNotOptimize(cache.Evaluate(p));
  }
}
BENCHMARK(BM_SplineCacheEvaluate);

void BM_SplineComputerEvaluate(benchmark::State& state) {
  engine::Runtime runtime(engine::Runtime::Options{});
  engine::SplineComputer& sc = Wavy(runtime.CreateScene("bench"), 16);
  engine::SplineSample s;
  double p = 0;
  for (auto _ : state) {
    p = p > 1 ? 0 : p + 0.0137;
    sc.Evaluate(p, s);
    benchmark::DoNotOptimize(s);
  }
}
BENCHMARK(BM_SplineComputerEvaluate);

void BM_WallRebuildWithRibbon(benchmark::State& state) {
  engine::Runtime runtime(engine::Runtime::Options{});
  engine::SplineComputer& sc = Wavy(runtime.CreateScene("bench"), static_cast<int>(state.range(0)));
  sc.gameObject().AddComponent<engine::SplineMesh>();
  int last = sc.pointCount() - 1;
  float wobble = 0;
  for (auto _ : state) {
    wobble = wobble > 1 ? 0 : wobble + 0.01f;  // the finger moves the last point
    sc.SetPoint(last, engine::SplinePoint({static_cast<float>(last), wobble, 0}));
    sc.Rebuild();
  }
}
BENCHMARK(BM_WallRebuildWithRibbon)->Arg(16)->Arg(128);

}  // namespace
