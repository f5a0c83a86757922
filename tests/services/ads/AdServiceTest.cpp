#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdFakes.h"
#include "core/common/RemoteConfigValInt.h"
#include "engine/inject/Container.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/AdActionCaping.h"
#include "services/ads/AdDebug.h"
#include "services/ads/AdDebugRenderer.h"
#include "services/ads/AdEventToAnalyticsIntegration.h"
#include "services/ads/AdTimeCaping.h"
#include "services/ads/AdTools.h"
#include "support/Recorder.h"
#include "support/UiFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Ad = ::Quenvar::SDK::Quenvar::SDK::Ad;
using Ad::AdDebug;
using Ad::AdEvent;
using Ad::AdEventType;
using ::Quenvar::SDK::Quenvar::SDK::Integration::AdEventToAnalyticsIntegration;

namespace {

/// Counts resets; capped when the test says so.
struct CountingCap : Ad::IAdCaping {
  void Reset() override { ++resets; }
  bool IsCap() const override { return capped; }
  void SetLink(Ad::IAdCaping*) override {}
  bool capped = false;
  int resets = 0;
};

/// A canvas with the imitation ad panels: reward, inter and banner, each
/// with its close buttons as children.
class AdDebugTest : public testsupport::UiFixture {
 protected:
  engine::ui::Button& CloseButton(const std::string& name, float x, engine::GameObject& panel) {
    auto& go = Rect(name, x, 0, 100, 100, &panel);
    go.AddComponent<engine::ui::Image>();
    return go.AddComponent<engine::ui::Button>();
  }
  Ad::AdDebugRenderer& Renderer() {
    auto& root = Rect("ads", 0, 0, 1080, 1920);
    auto& reward = Rect("reward", 0, 0, 1080, 1920, &root);
    auto& inter = Rect("inter", 0, 0, 1080, 1920, &root);
    auto& banner = Rect("banner", 0, 0, 1080, 200, &root);
    root.SetActive(false);
    auto& r = root.AddComponent<Ad::AdDebugRenderer>();
    r.reward = reward;
    r.inter = inter;
    r.banner = banner;
    r.closeInter = CloseButton("closeInter", 0, inter);
    r.closeRewardNoWait = CloseButton("closeRewardNoWait", 0, reward);
    r.closeReward = CloseButton("closeReward", 200, reward);
    root.SetActive(true);
    return r;
  }
  bool Shown(const engine::Handle<engine::GameObject>& panel) const { return panel->activeSelf(); }
};

}  // namespace

TEST(AdEvent, EmptyIsTheEmptyKindWithNoTextsAndTheConstructorTakesThePlacementFirst) {
  EXPECT_EQ(AdEvent::Empty.EventType, AdEventType::Empty);
  EXPECT_EQ(AdEvent::Empty.Message, "");
  EXPECT_EQ(AdEvent::Empty.PlacementId, "");
  AdEvent e(AdEventType::Open, "placement", "message");
  EXPECT_EQ(e.PlacementId, "placement");
  EXPECT_EQ(e.Message, "message");
}

TEST(AdCaping, ACapIsCappedByItselfOrByAnyLinkDownTheChain) {
  struct Case {
    bool self;
    std::optional<bool> link;  // none: no link
    std::optional<bool> linkOfLink;
    bool capped;
  };
  const Case cases[] = {
      {false, std::nullopt, std::nullopt, false},
      {true, std::nullopt, std::nullopt, true},
      {false, false, std::nullopt, false},
      {false, true, std::nullopt, true},
      {true, false, std::nullopt, true},
      {false, false, true, true},
      {false, false, false, false},
  };
  for (const Case& c : cases) {
    bool linkVal = c.link.value_or(false), lastVal = c.linkOfLink.value_or(false);
    Ad::AdActionCaping last([&] { return lastVal; });
    Ad::AdActionCaping link([&] { return linkVal; });
    Ad::AdActionCaping cap([&] { return c.self; });
    if (c.linkOfLink) link.SetLink(&last);
    if (c.link) cap.SetLink(&link);
    EXPECT_EQ(cap.IsCap(), c.capped) << "self " << c.self << ", link " << c.link.has_value() << "/" << linkVal
                                     << ", link of link " << c.linkOfLink.has_value() << "/" << lastVal;
    cap.Reset();  // does nothing: the function decides
    EXPECT_EQ(cap.IsCap(), c.capped);
  }
  EXPECT_THROW(Ad::AdActionCaping(std::function<bool()>{}), engine::ArgumentException);
}

TEST_F(AdDebugTest, TheTimeCapCountsEngineSecondsAgainstTheRemoteValueAtEachQuery) {
  auto remote = std::make_shared<::Quenvar::Sdk::RemoteConfigValInt>(30);
  Ad::AdTimeCaping cap(remote);
  Seconds(29.5);
  EXPECT_EQ(cap.time(), 29);
  EXPECT_TRUE(cap.IsCap());
  Seconds(1);
  EXPECT_EQ(cap.time(), 30);
  EXPECT_FALSE(cap.IsCap());  // from the 30th tick on
  cap.Reset();
  EXPECT_TRUE(cap.IsCap());
  remote->Update("0");  // read at each query
  EXPECT_FALSE(cap.IsCap());

  // A linked time cap that was reset caps the chain.
  remote->Update("30");
  Seconds(30);
  Ad::AdActionCaping never([] { return false; });
  never.SetLink(&cap);
  EXPECT_FALSE(never.IsCap());
  cap.Reset();
  EXPECT_TRUE(never.IsCap());

  EXPECT_THROW(Ad::AdTimeCaping(nullptr), engine::ArgumentException);
}

TEST_F(AdDebugTest, ADestroyedTimeCapStopsCounting) {
  auto remote = std::make_shared<::Quenvar::Sdk::RemoteConfigValInt>(3);
  auto cap = std::make_unique<Ad::AdTimeCaping>(remote);
  Seconds(1.5);
  EXPECT_EQ(cap->time(), 1);
  cap.reset();
  Seconds(3);  // its interval must not write into the freed cap
}

TEST_F(AdDebugTest, PanelsStartHiddenAndTheInterstitialShowsUntilClosed) {
  auto& r = Renderer();
  EXPECT_FALSE(Shown(r.reward));
  EXPECT_FALSE(Shown(r.inter));
  EXPECT_FALSE(Shown(r.banner));
  CountingCap cap;
  AdDebug ad(&r, &cap);
  EXPECT_TRUE(ad.IsInterstitialReady());
  EXPECT_FALSE(ad.IsCaped());
  cap.capped = true;
  EXPECT_TRUE(ad.IsCaped());

  ad.ShowInterstitial("p");
  EXPECT_TRUE(Shown(r.inter));
  EXPECT_EQ(cap.resets, 1);
  r.closeInter->Click();
  EXPECT_FALSE(Shown(r.inter));

  ad.SetBannerVisibility(true);
  EXPECT_TRUE(Shown(r.banner));
  ad.SetBannerVisibility(false);
  EXPECT_FALSE(Shown(r.banner));
}

TEST_F(AdDebugTest, OnlyTheLastPendingRewardIsPaidAndOnlyByTheRewardingClose) {
  auto& r = Renderer();
  CountingCap cap;
  AdDebug ad(&r, &cap);
  std::vector<std::string> paid;

  ad.ShowReward("p", [&] { paid.push_back("first"); });
  EXPECT_TRUE(Shown(r.reward));
  r.closeRewardNoWait->Click();
  EXPECT_FALSE(Shown(r.reward));
  EXPECT_THAT(paid, IsEmpty());

  ad.ShowReward("p", [&] { paid.push_back("second"); });  // replaces the one left pending
  ad.ShowReward("p", [&] { paid.push_back("third"); });
  r.closeReward->Click();
  EXPECT_FALSE(Shown(r.reward));
  EXPECT_THAT(paid, ElementsAre("third"));
  ad.InvokeReward();  // paid once only
  EXPECT_THAT(paid, ElementsAre("third"));

  // A reward action that asks for the next ad keeps that one pending.
  ad.ShowReward("p", [&] {
    paid.push_back("chained");
    ad.ShowReward("p", [&] { paid.push_back("next"); });
  });
  ad.InvokeReward();
  ad.InvokeReward();
  EXPECT_THAT(paid, ElementsAre("third", "chained", "next"));
}

TEST_F(AdDebugTest, DisablingStopsInterstitialsAndTheBannerButNotRewards) {
  auto& r = Renderer();
  CountingCap cap;
  AdDebug ad(&r, &cap);
  std::vector<std::string> heard;
  ad.EventInterstitial([&](const AdEvent&) { heard.push_back("inter"); });
  ad.EventReward([&](const AdEvent&) { heard.push_back("reward"); });
  ad.SetBannerVisibility(true);

  logs.clear();
  ad.Disable(true);
  EXPECT_THAT(logs, ElementsAre("disable state True"));
  EXPECT_FALSE(Shown(r.banner));
  EXPECT_FALSE(ad.IsInterstitialReady());
  ad.ShowInterstitial("p");
  EXPECT_FALSE(Shown(r.inter));
  EXPECT_EQ(cap.resets, 0);
  ad.SetBannerVisibility(true);
  EXPECT_FALSE(Shown(r.banner));
  bool paid = false;
  ad.ShowReward("p", [&] { paid = true; });
  EXPECT_TRUE(Shown(r.reward));
  r.closeReward->Click();
  EXPECT_TRUE(paid);
  EXPECT_THAT(heard, ElementsAre("reward"));

  ad.Disable(false);
  EXPECT_EQ(logs.back(), "disable state False");
  EXPECT_TRUE(ad.IsInterstitialReady());
  ad.SetBannerVisibility(true);
  EXPECT_TRUE(Shown(r.banner));
}

TEST_F(AdDebugTest, ListenersPresentWhenAShowStartsHearTheEmptyEventInOrder) {
  AdDebug ad(nullptr, nullptr);
  std::vector<std::string> heard;
  ad.EventReward([&](const AdEvent& e) {
    EXPECT_EQ(e, AdEvent::Empty);
    heard.push_back("r1");
    ad.EventReward([&](const AdEvent&) { heard.push_back("late"); });
  });
  ad.EventReward([&](const AdEvent&) { heard.push_back("r2"); });
  ad.EventInterstitial([&](const AdEvent& e) {
    EXPECT_EQ(e, AdEvent::Empty);
    heard.push_back("i1");
  });
  ad.ShowReward("p", [] {});
  EXPECT_THAT(heard, ElementsAre("r1", "r2"));
  ad.ShowInterstitial("p");
  EXPECT_THAT(heard, ElementsAre("r1", "r2", "i1"));
  heard.clear();
  ad.ShowReward("p", [] {});
  EXPECT_THAT(heard, ElementsAre("r1", "r2", "late"));
}

TEST_F(AdDebugTest, WithoutRendererOrCapItIsAlwaysReadyNeverCappedAndPaysOnlyWhenAsked) {
  AdDebug ad(nullptr, nullptr);
  int ready = 0;
  ad.OnReady([&] { ++ready; });
  EXPECT_EQ(ready, 1);
  testsupport::Recorder<bool> rewardReady(ad.IsRewardReadyObservable());
  testsupport::Recorder<bool> interReady(ad.IsInterstitialReadyObservable());
  EXPECT_THAT(rewardReady.values, ElementsAre(true));
  EXPECT_THAT(interReady.values, ElementsAre(true));
  EXPECT_TRUE(ad.IsRewardReady());
  EXPECT_TRUE(ad.LoadReward());
  EXPECT_FALSE(ad.IsCaped());
  bool paid = false;
  ad.ShowReward("p", [&] { paid = true; });
  ad.ShowInterstitial("p");
  ad.SetBannerVisibility(true);
  ad.Disable(true);
  EXPECT_FALSE(paid);
  ad.InvokeReward();
  EXPECT_TRUE(paid);
}

TEST_F(AdDebugTest, TheServiceAndItsPanelsMayEndInEitherOrder) {
  auto& r = Renderer();
  {
    AdDebug ad(&r, nullptr);
    ad.ShowReward("p", [] { FAIL() << "paid by a freed service"; });
  }
  r.closeReward->Click();  // the renderer forgot the freed service's action

  AdDebug ad(&r, nullptr);
  engine::Destroy(r.gameObject());
  Frames(1);  // the panels are freed
  ad.ShowReward("p", [] {});
  ad.ShowInterstitial("p");
  ad.SetBannerVisibility(true);
  ad.Disable(true);
}

TEST_F(AdDebugTest, InstallBindsOneServiceUnderTheFourAdContracts) {
  engine::inject::Container container;
  Ad::IAd& ad = Ad::AdDebugInstall::Install(container, nullptr, nullptr);
  auto* debug = dynamic_cast<AdDebug*>(&ad);
  ASSERT_NE(debug, nullptr);
  EXPECT_EQ(&container.Resolve<Ad::IAd>(), static_cast<Ad::IAd*>(debug));
  EXPECT_EQ(&container.Resolve<Ad::IAdBanner>(), static_cast<Ad::IAdBanner*>(debug));
  EXPECT_EQ(&container.Resolve<Ad::IAdReward>(), static_cast<Ad::IAdReward*>(debug));
  EXPECT_EQ(&container.Resolve<Ad::IAdInterstitial>(), static_cast<Ad::IAdInterstitial*>(debug));
}

TEST(AdEventToAnalyticsIntegration, OpenIsAShowAndEveryOtherEventAFailedShowWithItsError) {
  struct Case {
    AdEventType type;
    const char* line;  // after "report <ad type> "
  };
  const Case cases[] = {
      {AdEventType::Open, "Show 'pl'"},
      {AdEventType::NoFill, "FailedShow NoFill 'pl'"},
      {AdEventType::NoInternet, "FailedShow Offline 'pl'"},
      {AdEventType::LoadFail, "FailedShow LoadFail 'pl'"},
      {AdEventType::Other, "FailedShow Unknown 'pl'"},
      {AdEventType::Close, "FailedShow Unknown 'pl'"},
      {AdEventType::Empty, "FailedShow Unknown 'pl'"},
      {AdEventType::Ready, "FailedShow Unknown 'pl'"},
  };
  std::vector<std::string> log;
  adtest::RecordingSendAd analytics(log);
  adtest::ScriptedAds ads(log);
  auto integration = std::make_unique<AdEventToAnalyticsIntegration>(analytics, ads, ads);
  ASSERT_EQ(ads.rewardListeners.size(), 1u);
  ASSERT_EQ(ads.interListeners.size(), 1u);
  for (const Case& c : cases) {
    log.clear();
    ads.rewardListeners[0](AdEvent(c.type, "pl", "ignored"));
    ads.interListeners[0](AdEvent(c.type, "pl", "ignored"));
    EXPECT_THAT(log, ElementsAre(std::string("report Reward ") + c.line,
                                 std::string("report Interstitial ") + c.line))
        << static_cast<int>(c.type);
  }
  integration.reset();
  log.clear();
  ads.rewardListeners[0](AdEvent(AdEventType::Open, "pl", ""));  // the service outlives the bridge
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(AdDebugTest, OverTheImitationEveryShowIsReportedAsAnUnknownFailureWithoutPlacement) {
  std::vector<std::string> log;
  adtest::RecordingSendAd analytics(log);
  AdDebug ad(nullptr, nullptr);
  AdEventToAnalyticsIntegration integration(analytics, ad, ad);
  ad.ShowReward("reward_placement", [] {});
  ad.ShowInterstitial("inter_placement");
  EXPECT_THAT(
      log, ElementsAre("report Reward FailedShow Unknown ''", "report Interstitial FailedShow Unknown ''"));
}

TEST_F(AdDebugTest, BackgroundLoadingLoadsOnlyWhileNoInterstitialIsReady) {
  std::vector<std::string> log;
  adtest::ScriptedAds ads(log);
  ads.interReady = false;
  auto tools = std::make_unique<Ad::AdTools>(ads);
  tools->BackgroundAutoLoadingInt(2);
  EXPECT_EQ(ads.interListeners.size(), 1u);
  ads.interListeners[0](AdEvent::Empty);  // the reload listener does nothing
  Seconds(1.5);
  EXPECT_THAT(log, IsEmpty());
  Seconds(1);
  EXPECT_THAT(log, ElementsAre("load inter"));
  ads.interReady = true;
  Seconds(4);
  EXPECT_THAT(log, ElementsAre("load inter"));
  ads.interReady = false;
  Seconds(2);
  EXPECT_THAT(log, ElementsAre("load inter", "load inter"));
  tools.reset();
  Seconds(4);
  EXPECT_THAT(log, ElementsAre("load inter", "load inter"));
}
