#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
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

/// Runs frames until killed; tells the parent once kFramesBeforeKill are set.
[[noreturn]] void ChildWritesFramesForever(const std::filesystem::path& file, int ready) {
  try {
    Storage::SqlDatabase db(file);
    Storage::DocumentDB store(db, kHashKey);
    for (int frame = 1;; ++frame) {
      SetFrame(store, frame);
      if (frame == kFramesBeforeKill && ::write(ready, "r", 1) != 1) ::_exit(3);
      store.Tick();
    }
  } catch (...) {
    ::_exit(2);
  }
}

TEST(DocumentDBCrashTest, ProcessKilledMidFlushLeavesEveryRowWholeAndOfOneFrame) {
  testsupport::TempDir dir;
  const auto file = dir.path() / "store.db";
  {
    Storage::SqlDatabase db(file);
    Storage::DocumentDB store(db, kHashKey);
    SetFrame(store, 0);
    store.Flush();
  }

  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::close(fds[0]);
    ChildWritesFramesForever(file, fds[1]);
  }
  ::close(fds[1]);
  char signal = 0;
  const auto got = ::read(fds[0], &signal, 1);
  // Kill while a write is under way (its rollback journal exists), at the
  // fifth write seen, so the kill lands inside a flush rather than between
  // two; after a bounded number of looks kill wherever the writer is.
  const auto journal = std::filesystem::path(file.string() + "-journal");
  bool writing = false;
  for (int look = 0, writes = 0; look < 5'000'000 && writes < 5; ++look) {
    const bool now = std::filesystem::exists(journal);
    if (now && !writing) ++writes;
    writing = now;
  }
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ::close(fds[0]);
  ASSERT_EQ(got, 1) << "the writer died before its frames, status " << status;
  ASSERT_TRUE(WIFSIGNALED(status));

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
  // Each frame is one transaction, so every row holds the same frame.
  ASSERT_EQ(frames.size(), 1u);
  const int frame = *frames.begin();
  EXPECT_GE(frame, kFramesBeforeKill - 1);
  EXPECT_EQ(texts, std::set<std::string>{TextOf(frame)});

  Storage::DocumentDB store(db, kHashKey);
  EXPECT_EQ(store.Get<std::int32_t>("i0", -1), frame);
}

}  // namespace
}  // namespace store_test
