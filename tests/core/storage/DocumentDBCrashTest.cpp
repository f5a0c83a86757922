#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <charconv>
#include <filesystem>
#include <new>
#include <set>
#include <string>

#include "core/storage/DocumentDB.h"
#include "core/storage/DocumentHash.h"
#include "core/storage/SqlDatabase.h"
#include "core/storage/StoreFixture.h"
#include "support/TempDir.h"

namespace store_test {
namespace {

constexpr int kKeys = 40;
constexpr int kFramesBeforeKill = 25;

std::string TextOf(int frame) { return "frame-" + std::to_string(frame) + std::string(200, '.'); }

void SetFrame(Storage::DocumentDB& store, int frame) {
  for (int k = 0; k < kKeys; ++k) {
    store.Set<std::int32_t>("i" + std::to_string(k), frame);
    store.Set<std::string>("s" + std::to_string(k), TextOf(frame));
  }
}

/// What the writer has done, in memory shared with the test: the frame whose
/// flush is under way (0 between flushes) and the last frame whose flush
/// returned.
struct Progress {
  std::atomic<int> flushing{0};
  std::atomic<int> committed{0};
};

/// Runs frames until killed; tells the parent once kFramesBeforeKill are set.
[[noreturn]] void ChildWritesFramesForever(const std::filesystem::path& file, int ready, Progress& progress) {
  try {
    Storage::SqlDatabase db(file);
    Storage::DocumentDB store(db, kHashKey);
    for (int frame = 1;; ++frame) {
      SetFrame(store, frame);
      if (frame == kFramesBeforeKill && ::write(ready, "r", 1) != 1) ::_exit(3);
      progress.flushing.store(frame);
      store.Tick();
      progress.committed.store(frame);
      progress.flushing.store(0);
    }
  } catch (...) {
    ::_exit(2);
  }
}

TEST(DocumentDBCrashTest, ProcessKilledMidFlushLosesNoCommittedFrameAndLeavesEveryRowWholeAndOfOneFrame) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "store.db";
  {
    Storage::SqlDatabase db(file);
    Storage::DocumentDB store(db, kHashKey);
    SetFrame(store, 0);
    store.Flush();
  }

  void* shared = ::mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(shared, MAP_FAILED);
  auto* progress = new (shared) Progress;
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(fds[0]);
    ChildWritesFramesForever(file, fds[1], *progress);
  }
  ::close(fds[1]);
  char signal = 0;
  const auto got = ::read(fds[0], &signal, 1);
  // Kill inside a flush rather than between two, at the fifth flush seen;
  // after a bounded number of looks kill wherever the writer is.
  int seen = 0;
  for (int look = 0, last = 0; look < 50'000'000 && seen < 5; ++look) {
    const int now = progress->flushing.load();
    if (now != 0 && now != last) ++seen;
    if (now != 0) last = now;
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fds[0]);
  const int committed = progress->committed.load();
  const int flushing = progress->flushing.load();
  ::munmap(shared, sizeof(Progress));
  ASSERT_EQ(got, 1) << "the writer died before its frames, status " << status;
  ASSERT_TRUE(WIFSIGNALED(status));
  RecordProperty("killed_inside_a_flush", flushing != 0 ? "yes" : "no");

  Storage::SqlDatabase db(file);
  const Storage::DocumentHash hash(kHashKey);
  const auto rows = db.Query("SELECT key, data, hash FROM Document");
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(2 * kKeys));
  std::set<std::string> texts;
  std::set<int> frames;
  for (const auto& row : rows) {
    const auto& key = std::get<std::string>(*row.Get("key"));
    const auto& data = std::get<std::string>(*row.Get("data"));
    EXPECT_EQ(std::get<std::int64_t>(*row.Get("hash")), hash.Get(key, data)) << key;
    if (key[0] == 'i') {
      int frame = -1;
      std::from_chars(data.data(), data.data() + data.size(), frame);
      frames.insert(frame);
    } else {
      texts.insert(data);
    }
  }
  // Each frame is one transaction, so every row holds the same frame: the
  // last one whose flush returned, or the next when the kill came after its
  // commit but before the flush returned. A committed frame is never lost,
  // although commits do not wait for the disk.
  ASSERT_EQ(frames.size(), 1u);
  const int frame = *frames.begin();
  EXPECT_GE(frame, kFramesBeforeKill - 1);
  EXPECT_GE(frame, committed);
  EXPECT_LE(frame, committed + 1);
  EXPECT_EQ(texts, std::set<std::string>{TextOf(frame)});
  EXPECT_EQ(std::get<std::string>(db.QueryFirst("PRAGMA journal_mode")->columns.front().value), "wal");

  Storage::DocumentDB store(db, kHashKey);
  EXPECT_EQ(store.Get<std::int32_t>("i0", -1), frame);
}

}  // namespace
}  // namespace store_test
