#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/platform/AnalyticsPackage.h"
#include "engine/platform/PublisherSdk.h"
#include "services/analytics/BusinessValidation.h"
#include "services/analytics/HarbexSdk.h"
#include "support/Recorder.h"

using namespace Quenvar::SDK::Analytics;
using engine::AnalyticsPackageEvent;
using engine::AnalyticsProgressionStatus;
using engine::PublisherSdkCall;
using Quenvar::Game::HarbexSdk;

namespace {

/// What reached the publisher's SDK and the analytics package.
struct Received {
  testsupport::Recorder<PublisherSdkCall> sdk{engine::PublisherSdk::Api().Received()};
  testsupport::Recorder<AnalyticsPackageEvent> package{engine::AnalyticsPackage::Received()};
  bool Nothing() const { return sdk.values.empty() && package.values.empty(); }
};

void ExpectThrowsUnhandleProgression(const std::function<void()>& call) {
  try {
    call();
    ADD_FAILURE() << "no exception";
  } catch (const engine::SystemException& e) {
    EXPECT_STREQ(e.what(), "unhandle progression");
  }
}

}  // namespace

TEST(HarbexSdk, EachStatusMakesExactlyOneNotificationWithTheLevelWidenedAndNothingElse) {
  struct Case {
    ProgressionStatus status;
    std::int32_t level;
    PublisherSdkCall::Kind kind;
  };
  const Case cases[] = {
      {ProgressionStatus::Start, 1, PublisherSdkCall::Kind::LevelStarted},
      {ProgressionStatus::Win, 3, PublisherSdkCall::Kind::LevelCompleted},
      {ProgressionStatus::Fail, std::numeric_limits<std::int32_t>::max(),
       PublisherSdkCall::Kind::LevelFailed},
  };
  HarbexSdk sink;
  for (const auto& c : cases) {
    for (bool withScore : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<int>(c.status)) + (withScore ? " with a score" : ""));
      Received got;
      if (withScore)
        sink.SendProgression(c.status, c.level, 12345);  // the score reaches nobody
      else
        sink.SendProgression(c.status, c.level);
      ASSERT_EQ(got.sdk.values.size(), 1u);
      const PublisherSdkCall& call = got.sdk.values[0];
      EXPECT_EQ(call.kind, c.kind);
      EXPECT_EQ(call.level, static_cast<std::int64_t>(c.level));
      EXPECT_FALSE(call.withCallback);
      EXPECT_EQ(call.customText, "");
      EXPECT_TRUE(got.package.values.empty());
    }
  }
}

TEST(HarbexSdk, AnUnlistedStatusThrowsBeforeAnythingIsSent) {
  HarbexSdk sink;
  for (int raw : {3, -1}) {
    auto status = static_cast<ProgressionStatus>(raw);
    Received got;
    ExpectThrowsUnhandleProgression([&] { sink.SendProgression(status, 1); });
    ExpectThrowsUnhandleProgression([&] { sink.SendProgression(status, 1, 10); });
    ExpectThrowsUnhandleProgression([&] { sink.CustomProgression(status, "a", "b", "c"); });
    EXPECT_TRUE(got.Nothing()) << raw;
  }
}

TEST(HarbexSdk, CustomProgressionSendsOneEventWithThePackagesStatusAndTheNamesInOrder) {
  const std::pair<ProgressionStatus, AnalyticsProgressionStatus> cases[] = {
      {ProgressionStatus::Start, AnalyticsProgressionStatus::Start},
      {ProgressionStatus::Win, AnalyticsProgressionStatus::Complete},
      {ProgressionStatus::Fail, AnalyticsProgressionStatus::Fail},
  };
  HarbexSdk sink;
  for (const auto& [status, expected] : cases) {
    Received got;
    sink.CustomProgression(status, "a", "b", "c");
    ASSERT_EQ(got.package.values.size(), 1u);
    EXPECT_EQ(got.package.values[0].kind, AnalyticsPackageEvent::Kind::Progression);
    EXPECT_EQ(got.package.values[0].status, expected);
    EXPECT_EQ(got.package.values[0].names, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(got.sdk.values.empty());
  }
  EXPECT_EQ(static_cast<int>(AnalyticsProgressionStatus::Fail), 3);  // the code the package sees
}

TEST(HarbexSdk, SendCustomSendsOneDesignEventNamedByTheKeysJoined) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"a", "b", "c"}, "a:b:c"},
      {{"solo"}, "solo"},
      {{}, ""},
  };
  HarbexSdk sink;
  for (const auto& [keys, name] : cases) {
    Received got;
    sink.SendCustom(keys);
    ASSERT_EQ(got.package.values.size(), 1u) << name;
    EXPECT_EQ(got.package.values[0].kind, AnalyticsPackageEvent::Kind::Design);
    EXPECT_EQ(got.package.values[0].eventName, name);
    EXPECT_TRUE(got.sdk.values.empty());
  }
}

TEST(HarbexSdk, AdPurchaseAndResourceReportsReachNobody) {
  HarbexSdk sink;
  BusinessValidation receipt("r", "s");
  Received got;
  sink.SendAd(AdType::Reward, AdAction::Show, "placement");
  sink.SendAd(AdType::Banner, AdAction::FailedShow, AdError::NoFill, "placement");
  sink.SendBusiness("USD", 99, "gems", "shop", &receipt);
  sink.SendBusiness("USD", 99, "gems", "shop", nullptr);
  sink.SendResource(true, "coin", 5, "reward", "level");
  EXPECT_TRUE(got.Nothing());
}
