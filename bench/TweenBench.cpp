// Frame cost of many running tweens, and the heap allocations a frame makes
// once they run (steady state: none).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/loop/Runtime.h"
#include "engine/tween/Tween.h"

namespace {
std::atomic<long> g_allocations{0};
}  // namespace

// Counted for the whole program; only the timed frames are read. g++ takes
// the free() in these replacements for a mismatch with operator new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

void BM_RunningTweens(benchmark::State& state) {
  engine::Runtime runtime(engine::Runtime::Options{});
  runtime.CreateScene("bench");
  float sink = 0;
  for (int i = 0; i < state.range(0); ++i) {
    engine::TweenVector(engine::Vector3(0.f), engine::Vector3(1.f), 1e6f)
        .OnUpdate([&sink](engine::Vector3 v) { sink += v.x; });
  }
  runtime.RunFrame();
  long before = g_allocations.load();
  long frames = 0;
  for (auto _ : state) {
    runtime.RunFrame();
    ++frames;
  }
  benchmark::DoNotOptimize(sink);
  state.counters["tweens"] = static_cast<double>(state.range(0));
  state.counters["allocs_per_frame"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(frames);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_RunningTweens)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
