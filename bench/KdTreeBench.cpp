// Nearest-neighbour index: k-nearest and radius queries over N points, and
// the per-frame rebuild of an index that follows N scene objects. "allocs"
// counts heap allocations per iteration (a query should make none once the
// caller's result list has room).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <utility>
#include <vector>

#include "CountingAllocator.h"
#include "core/common/KdTree.h"
#include "core/common/KdTreeAutoSync.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace {
using benchsupport::g_allocations;

std::vector<std::pair<engine::Vector3, int>> RandomPoints(std::int64_t n) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(-100.f, 100.f);
  std::vector<std::pair<engine::Vector3, int>> data;
  for (std::int64_t i = 0; i < n; ++i)
    data.emplace_back(engine::Vector3(coord(rng), coord(rng), 0), static_cast<int>(i));
  return data;
}

void ClosestEight(benchmark::State& state) {
  Quenvar::Sdk::KdTree<int> tree(RandomPoints(state.range(0)), 10);
  std::vector<int> result;
  result.reserve(8);
  float x = 0;
  const std::uint64_t before = g_allocations;
  for (auto _ : state) {
    x = x > 90.f ? -90.f : x + 1.7f;
    tree.GetClosest(engine::Vector3(x, x * 0.5f, 0), 8, result);
    benchmark::DoNotOptimize(result.data());
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ClosestEight)->Arg(1000)->Arg(10000);

void WithinRadius(benchmark::State& state) {
  Quenvar::Sdk::KdTree<int> tree(RandomPoints(state.range(0)), 10);
  std::vector<int> result;
  result.reserve(static_cast<std::size_t>(state.range(0)));
  float x = 0;
  std::int64_t found = 0;
  const std::uint64_t before = g_allocations;
  for (auto _ : state) {
    x = x > 90.f ? -90.f : x + 1.7f;
    tree.GetRadius(engine::Vector3(x, -x, 0), 10.f, result);
    found += static_cast<std::int64_t>(result.size());
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
  state.counters["found"] =
      benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}
BENCHMARK(WithinRadius)->Arg(1000)->Arg(10000);

void AutoSyncRebuild(benchmark::State& state) {
  engine::Runtime runtime(engine::Runtime::Options{});
  engine::Scene& scene = runtime.CreateScene("bench");
  std::vector<std::pair<engine::Handle<engine::Transform>, int>> tracked;
  for (const auto& [p, v] : RandomPoints(state.range(0))) {
    auto& go = scene.CreateObject("insect");
    go.transform().setPosition(p);
    tracked.emplace_back(go.transform(), v);
  }
  Quenvar::Sdk::KdTreeAutoSync<int> tree(10);
  tree.Populate(tracked);
  for (auto _ : state) tree.LateTick();
  std::vector<int> result;
  benchmark::DoNotOptimize(tree.GetClosest(engine::Vector3(0), 1, result));
}
BENCHMARK(AutoSyncRebuild)->Arg(100)->Arg(1000);

}  // namespace
