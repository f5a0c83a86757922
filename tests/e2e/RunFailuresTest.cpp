// What the runner does when it cannot keep what it makes: saves that fail,
// output files that cannot be written, a data folder already in use and a
// window without a display. None of them may end as a success.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "BuildSettings.h"
#include "core/storage/DocumentDB.h"
#include "core/storage/SqlDatabase.h"
#include "engine/platform/DataFolderLock.h"
#include "support/GameScene.h"
#include "support/RunAntwall.h"
#include "support/TempDir.h"

namespace {

namespace Storage = Quenvar::SDK::Quenvar::SDK::Storage;
using testsupport::RunAntwall;
using testsupport::RunResult;

// Stores the tutorial as completed before the game first opens the folder, so a run on it starts
// past the tutorial.
std::string FinishedTutorialData(const testsupport::TempDir& dir) {
  std::string data = dir.str() + "/data";
  testsupport::StoreTutorialStep(data, Quenvar::Game::TutorialStep::Completed);
  return data;
}

// The recorded strokes need the full 52 seconds: at 60 frames a second that is the 3120 frames the
// first test looks for. Extra arguments go last, after a space.
std::string WinRun(const std::string& data, const std::string& more = "") {
  return "--headless --seconds 52 --input " + std::string(ANTWALL_E2E_DATA) + "/level1-win.json --data-dir " +
         data + " " + more;
}

// Opens the database itself, with the key the build hashes documents with, once the game has
// exited. A missing key gives `def`, so callers pass a number the run would not have stored, such
// as -1 for coins.
std::int32_t StoredInt(const std::string& data, const std::string& key, std::int32_t def) {
  Storage::SqlDatabase db(std::filesystem::path(data) / "antwall.db");
  Storage::DocumentDB store(db, build_settings::kDocumentHashKey);
  return store.Get<std::int32_t>(key, def);
}

std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace

TEST(RunFailures, SavesThatFailMidRunAreSaidOnceKeepTheValuesAndFailTheRun) {
  testsupport::TempDir dir;
  const std::string data = FinishedTutorialData(dir);
  {
    // From now on the store refuses every write, as a full disk would.
    Storage::SqlDatabase db(std::filesystem::path(data) / "antwall.db");
    // A trigger is part of the database file, so it outlives this connection and also stops the
    // game's own writes. ABORT undoes the statement and hands 'disk full' back as the error text.
    db.Execute(
        "CREATE TRIGGER full_insert BEFORE INSERT ON Document BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    // An UPDATE statement does not fire the insert trigger, so changes to rows already there need
    // one of their own.
    db.Execute(
        "CREATE TRIGGER full_update BEFORE UPDATE ON Document BEGIN SELECT RAISE(ABORT, 'disk full'); END");
  }
  const std::string events = dir.str() + "/events.jsonl";
  RunResult r = RunAntwall(WinRun(data, "--events " + events));
  EXPECT_EQ(r.status, 1) << r.out;
  EXPECT_NE(r.out.find("ran 3120 frames"), std::string::npos) << r.out;  // the game went on
  EXPECT_EQ(Count(r.out, "progress cannot be saved: database \"" + data + "/antwall.db\": disk full"), 1u)
      << r.out;
  EXPECT_NE(r.out.find("antwall: progress could not be saved during the run"), std::string::npos) << r.out;
  // The run kept its values in memory: the win paid and the next level started.
  std::ifstream in(events);
  std::string line, lastWallet, lastLevel;
  while (std::getline(in, line)) {
    // Each match overwrites the one before, which leaves the last value published on the channel.
    // The test relies on events being written without spaces around the colon.
    if (line.find("\"channel\":\"Wallet\"") != std::string::npos) lastWallet = line;
    if (line.find("\"channel\":\"Level\"") != std::string::npos) lastLevel = line;
  }
  // 8 insects at 3 coins each make 24.
  EXPECT_NE(lastWallet.find("\"Coin\":24"), std::string::npos) << lastWallet;
  EXPECT_NE(lastLevel.find("\"Number\":2"), std::string::npos) << lastLevel;
  EXPECT_EQ(StoredInt(data, "w.coins", -1), -1);  // nothing reached the file
}

TEST(RunFailures, OutputFilesThatCannotBeWrittenFailTheRun) {
  testsupport::TempDir dir;
  const std::string data = FinishedTutorialData(dir);
  struct Case {
    // /dev/full can be opened but refuses each write for lack of space, while the missing folder
    // fails at opening, so both kinds of failure are covered.
    const char* args;
    const char* message;
  } cases[] = {
      {"--events /dev/full", "antwall: cannot write the events file /dev/full: No space left on device"},
      {"--screenshot /dev/full", "antwall: cannot save the screenshot /dev/full: No space left on device"},
      {"--screenshot /nonexistent-folder/shot.png",
       "antwall: cannot save the screenshot /nonexistent-folder/shot.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunResult r = RunAntwall("--headless --frames 30 --data-dir " + data + " " + c.args);
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
}

TEST(RunFailures, ASecondGameOnAFolderInUseStopsAtOnceAndLeavesTheProgressAsItWas) {
  testsupport::TempDir dir;
  const std::string data = FinishedTutorialData(dir);
  // A first win gives the folder progress worth losing: 24 coins and level 2. The file's bytes are
  // taken only after StoredInt has closed its connection.
  ASSERT_EQ(RunAntwall(WinRun(data)).status, 0);
  ASSERT_EQ(StoredInt(data, "w.coins", 0), 24);
  const std::string before = Bytes(std::filesystem::path(data) / "antwall.db");

  // Another process holds the folder, as a running game does, until it is killed.
  int ready[2];
  // The pipe tells the parent when the lock is held; without it the second game could start before
  // the child has taken the folder.
  ASSERT_EQ(pipe(ready), 0);
  const pid_t holder = fork();
  ASSERT_GE(holder, 0);
  if (holder == 0) {
    close(ready[0]);
    engine::DataFolderLock lock(data);
    char byte = 1;
    (void)!write(ready[1], &byte, 1);
    // The child must never leave this block, or the lock would be released and the child would
    // carry on with the rest of the test. pause() returns after a handled signal, hence the loop.
    for (;;) pause();
  }
  // With the parent's write end closed, a child that dies before writing makes read() return 0,
  // which fails the assertion instead of blocking forever.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);

  RunResult second = RunAntwall(WinRun(data));
  EXPECT_EQ(second.status, 1) << second.out;
  EXPECT_NE(second.out.find("antwall: the data folder " + data + " is in use by another running game"),
            std::string::npos)
      << second.out;
  // The line with the frame count starts with "ran ", so its absence shows that no game was
  // played.
  EXPECT_EQ(second.out.find("ran "), std::string::npos) << second.out;
  EXPECT_EQ(Bytes(std::filesystem::path(data) / "antwall.db"), before);

  // A game that ends without letting go (killed) leaves the folder free.
  kill(holder, SIGKILL);
  int status = 0;
  // kill() only sends the signal. Waiting for the child makes sure it has ended before the next
  // game asks for the folder, and reaps it.
  waitpid(holder, &status, 0);
  RunResult after = RunAntwall("--headless --frames 30 --data-dir " + data);
  EXPECT_EQ(after.status, 0) << after.out;
  EXPECT_EQ(StoredInt(data, "w.coins", 0), 24);
  EXPECT_EQ(StoredInt(data, "w.id", 0), 2);
}

TEST(RunFailures, TheWindowWithoutADisplayStopsWithAMessage) {
  testsupport::TempDir dir;
  // The window mode, in a process that has no display.
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(ANTWALL_EXE) +
                          " --data-dir " + dir.str() + "/data 2>&1";
  // popen() passes on standard output only, so the command joins standard error to it to catch the
  // message.
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string out;
  char buffer[512];
  while (fgets(buffer, sizeof buffer, p)) out += buffer;
  // pclose() returns a wait status, not the exit code: WEXITSTATUS means something only when
  // WIFEXITED holds, which a crash by signal would not satisfy.
  const int raw = pclose(p);
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 1) << out;
  EXPECT_NE(out.find("antwall: no display found"), std::string::npos) << out;
}
