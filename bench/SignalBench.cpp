// Bus delivery cost: one publication to N subscribers, and one subscription
// made and ended. "allocs" counts heap allocations per iteration (a
// publication should make none).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#include "CountingAllocator.h"
#include "core/signal/Signal.h"

namespace {
using benchsupport::g_allocations;

struct Message {
  int value;
  bool active;
};

void PublishToSubscribers(benchmark::State& state) {
  Quenvar::SDK::Signal bus;
  auto& dispatcher = bus.GetDispatcher<Message>();
  auto stream = bus.GetObservable<Message>();
  std::int64_t received = 0;
  std::vector<engine::rx::Disposable> subscriptions;
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    subscriptions.push_back(stream.Subscribe([&received](const Message& m) { received += m.value; }));
  }
  Message message{0, true};
  const std::uint64_t before = g_allocations;
  for (auto _ : state) {
    ++message.value;
    dispatcher.Value(message);
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(received);
}
BENCHMARK(PublishToSubscribers)->Arg(1)->Arg(10)->Arg(100);

void SubscribeAndDispose(benchmark::State& state) {
  Quenvar::SDK::Signal bus;
  auto stream = bus.GetObservable<Message>();
  std::vector<engine::rx::Disposable> others;
  for (std::int64_t i = 0; i < state.range(0); ++i) others.push_back(stream.Subscribe([](const Message&) {}));
  std::int64_t received = 0;
  const std::uint64_t before = g_allocations;
  for (auto _ : state) {
    auto subscription = stream.Subscribe([&received](const Message& m) { received += m.value; });
    subscription.Dispose();
  }
  state.counters["allocs"] =
      benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(received);
}
BENCHMARK(SubscribeAndDispose)->Arg(0)->Arg(10);

}  // namespace
