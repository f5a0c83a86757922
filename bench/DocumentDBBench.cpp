// What one frame's save of N changed keys costs (the sets and the flush,
// one transaction) beside the same rows as bare upserts in one transaction
// on the same connection (the same journal and sync settings), over a real
// SQLite file; BM_AutocommitRows writes the same rows each in its own
// transaction, as a store without a frame's flush would. The worst frame and worst raw transaction show any
// wait that a mean hides (the log's checkpoints run on their own thread).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "core/storage/DocumentDB.h"
#include "core/storage/DocumentHash.h"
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

/// The row write the store does, as a bare statement.
constexpr const char* kUpsert =
    "INSERT INTO Document (key, data, hash) VALUES (?, ?, ?) "
    "ON CONFLICT(key) DO UPDATE SET data = excluded.data, hash = excluded.hash";

void BM_FlushOneFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchFolder folder;
  Storage::SqlDatabase db(folder.path() / "store.db");
  Storage::DocumentDB store(db, kHashKey);
  const Storage::DocumentHash hash(kHashKey);
  const auto frameKeys = Keys("frame.", count);
  const auto rawKeys = Keys("raw.", count);
  // Rows exist beforehand, so both sides measure updates.
  for (int i = 0; i < count; ++i) {
    store.Set<std::int32_t>(frameKeys[static_cast<std::size_t>(i)], 0);
    store.Set<std::int32_t>(rawKeys[static_cast<std::size_t>(i)], 0);
  }
  store.Flush();

  using Clock = std::chrono::steady_clock;
  double frameNs = 0;
  double rawNs = 0;
  double worstFrameNs = 0;
  double worstRawNs = 0;
  std::int32_t frame = 0;
  for (auto _ : state) {
    ++frame;
    const std::string text = std::to_string(frame);
    // What a frame pays: its sets, then the flush its tick runs.
    const auto t0 = Clock::now();
    for (const auto& key : frameKeys) store.Set<std::int32_t>(key, frame);
    store.Flush();
    const auto t1 = Clock::now();
    // The same rows, as bare upserts in one transaction on the same connection.
    db.RunInTransaction([&] {
      for (const auto& key : rawKeys)
        db.Execute(kUpsert,
                   {Storage::SqlValue(key), Storage::SqlValue(text), Storage::SqlValue(hash.Get(key, text))});
    });
    const auto t2 = Clock::now();
    const double one = std::chrono::duration<double, std::nano>(t1 - t0).count();
    frameNs += one;
    worstFrameNs = std::max(worstFrameNs, one);
    const double raw = std::chrono::duration<double, std::nano>(t2 - t1).count();
    rawNs += raw;
    worstRawNs = std::max(worstRawNs, raw);
    state.SetIterationTime(one * 1e-9);
  }
  const auto frames = static_cast<double>(state.iterations());
  state.counters["frame_ns"] = frameNs / frames;
  state.counters["raw_ns"] = rawNs / frames;
  state.counters["frame_per_raw"] = rawNs > 0 ? frameNs / rawNs : 0;
  state.counters["worst_frame_ns"] = worstFrameNs;
  state.counters["worst_raw_ns"] = worstRawNs;
  state.counters["keys"] = count;
}

BENCHMARK(BM_FlushOneFrame)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Beside it, what the frame's rows would cost written as they change: each
// upsert its own transaction (SQLite's autocommit), on the same connection.
void BM_AutocommitRows(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  BenchFolder folder;
  Storage::SqlDatabase db(folder.path() / "store.db");
  Storage::DocumentDB store(db, kHashKey);  // makes the table
  const Storage::DocumentHash hash(kHashKey);
  const auto keys = Keys("auto.", count);
  for (const auto& key : keys) store.Set<std::int32_t>(key, 0);
  store.Flush();
  using Clock = std::chrono::steady_clock;
  double worstNs = 0;
  std::int32_t frame = 0;
  for (auto _ : state) {
    const std::string text = std::to_string(++frame);
    const auto t0 = Clock::now();
    for (const auto& key : keys)
      db.Execute(kUpsert,
                 {Storage::SqlValue(key), Storage::SqlValue(text), Storage::SqlValue(hash.Get(key, text))});
    const double ns = std::chrono::duration<double, std::nano>(Clock::now() - t0).count();
    worstNs = std::max(worstNs, ns);
    state.SetIterationTime(ns * 1e-9);
  }
  state.counters["worst_ns"] = worstNs;
  state.counters["keys"] = count;
}

BENCHMARK(BM_AutocommitRows)->Arg(1)->Arg(10)->Arg(100)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
