#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/common/QvTime.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/rx/Disposable.h"
#include "support/GameScene.h"
#include "support/TempDir.h"

namespace {

using Kind = engine::PublisherSdkCall::Kind;

/// A call the publisher's SDK received, with whether it was ready by then.
struct Seen {
  Kind kind;
  bool ready;
};

}  // namespace

TEST(BootScene, ThePublisherSdkIsStartedBeforeTheFirstLevelReport) {
  engine::PublisherSdk& sdk = engine::PublisherSdk::Api();
  sdk.Reset();  // as at process start
  std::vector<Seen> seen;
  engine::rx::Disposable watch = sdk.Received().Subscribe([&](const engine::PublisherSdkCall& c) {
    seen.push_back({c.kind, sdk.IsReady()});
  });
  {
    testsupport::TempDir dir;
    testsupport::GameScene game(dir.str(), false, nullptr,
                                true);  // through the boot scene, as the runner starts
  }
  watch.Dispose();
  sdk.Reset();
  Quenvar::Sdk::QvTime::scale = 1;  // the status controller sets it

  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.front().kind, Kind::Initialize);
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](const Seen& s) { return s.kind == Kind::Initialize; }),
            1);
  auto started =
      std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return s.kind == Kind::LevelStarted; });
  ASSERT_NE(started, seen.end());
  EXPECT_TRUE(started->ready);
}
