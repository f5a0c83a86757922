// One frame's flush of N changed keys (one transaction) against the same
// rows written one autocommit write each, over a real SQLite file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/storage/DocumentDB.h"
#include "core/storage/DocumentHash.h"
#include "core/storage/SQLRawString.h"
#include "core/storage/SqlDatabase.h"

namespace {

namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

constexpr std::int64_t kHashKey = 7349213307420541947LL;

class BenchFolder {
 public:
  BenchFolder()
      : path_(std::filesystem::temp_directory_path() /
              ("antwall-bench-store." + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

std::vector<std::string> Keys(const char* prefix, int count) {
  std::vector<std::string> keys;
  for (int i = 0; i < count; ++i) keys.push_back(std::string(prefix) + std::to_string(i));
  return keys;
}

void BM_FlushOneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchFolder folder;
  Storage::SqlDatabase db(folder.path() / "store.db");
  Storage::DocumentDB store(db, kHashKey);
  Storage::SQLRawString raw(db, Storage::DocumentHash(kHashKey));
  const auto batchKeys = Keys("batch.", count);
  const auto autoKeys = Keys("auto.", count);
  // Rows exist beforehand, so both sides measure updates.
  for (int i = 0; i < count; ++i) {
    store.Set<std::int32_t>(batchKeys[static_cast<std::size_t>(i)], 0);
    raw.Set(autoKeys[static_cast<std::size_t>(i)], "0");
  }
  store.Flush();

  using Clock = std::chrono::steady_clock;
  double batchNs = 0;
  double autocommitNs = 0;
  std::int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    for (const auto& key : batchKeys) store.Set<std::int32_t>(key, frame);
    const std::string text = std::to_string(frame);
    const auto t0 = Clock::now();
    store.Flush();
    const auto t1 = Clock::now();
    for (const auto& key : autoKeys) raw.Set(key, text);
    const auto t2 = Clock::now();
    const double batch = std::chrono::duration<double, std::nano>(t1 - t0).count();
    batchNs += batch;
    autocommitNs += std::chrono::duration<double, std::nano>(t2 - t1).count();
    state.SetIterationTime(batch * 1e-9);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["batch_ns"] = batchNs / frames;
  state.counters["autocommit_ns"] = autocommitNs / frames;
  state.counters["autocommit_per_batch"] = batchNs > 0 ? autocommitNs / batchNs : 0;
  state.counters["keys"] = count;
}

BENCHMARK(BM_FlushOneFrame)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
