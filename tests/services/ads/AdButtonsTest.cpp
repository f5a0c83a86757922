#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "AdFakes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "services/ads/ButtonEventReward.h"
#include "services/ads/ButtonShowInterstitial.h"
#include "services/ads/ButtonSimpleReward.h"
#include "services/ads/LoadInterstitial.h"
#include "services/ads/ShowInterstitial.h"
#include "support/UiFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace Ad = ::Quenvar::SDK::Quenvar::SDK::Ad;
namespace Analytics = ::Quenvar::SDK::Analytics;

namespace {

/// Methods the editor events of a button are wired to.
class EventLog : public engine::Component {
 public:
  void Ready() { log->push_back("ready event"); }
  void Reward() { log->push_back("reward event"); }
  void Click() { log->push_back("click event"); }
  std::vector<std::string>* log = nullptr;
};

/// A scene with scripted ad services and an analytics sink bound, all
/// writing to one log.
class AdButtonsTest : public testsupport::UiFixture {
 protected:
  AdButtonsTest() {
    scene().container().BindInstance<Analytics::ISendAd>(analytics);
    scene().container().BindInstance<Ad::IAdReward, Ad::IAdInterstitial>(ads);
    runtime()
        .types()
        .RegisterComponent<EventLog>("EventLog")
        .Method("Ready", &EventLog::Ready)
        .Method("Reward", &EventLog::Reward)
        .Method("Click", &EventLog::Click);
  }

  /// A button of type T on a clickable rectangle, injected and started.
  template <class T>
  T& Button(const std::string& placement) {
    auto& go = Rect("button", 0, 0, 200, 100);
    go.AddComponent<engine::ui::Image>();
    go.AddComponent<engine::ui::Button>();
    auto& b = go.AddComponent<T>();
    b.placementId = placement;
    Inject(b);
    Frames(1);  // Start subscribes to the toolkit's clicks
    return b;
  }
  /// A component of type T on an inactive object, injected.
  template <class T>
  T& OnInactiveObject() {
    auto& go = scene().CreateObject("auto");
    go.SetActive(false);
    return Inject(go.AddComponent<T>());
  }

  std::vector<std::string> log;
  adtest::RecordingSendAd analytics{log};
  adtest::ScriptedAds ads{log};
};

}  // namespace

TEST_F(AdButtonsTest, AReadyRewardedAdIsShownAndItsRewardRunsOnlyWhenPaid) {
  auto& button = Button<Ad::ButtonSimpleReward>("extra_coins");
  button.SetOnReward([&] { log.push_back("reward action"); });
  button.SetOnAdReady([&] { log.push_back("no ad action"); });
  button.SetOnClick([&] { log.push_back("click action"); });
  Click(100, 50);
  Frames(1);  // a click is delayed by delaySec (0) on the engine clock
  EXPECT_THAT(log, ElementsAre("load reward", "show reward 'extra_coins'", "click action"));
  log.clear();
  ads.Pay();
  EXPECT_THAT(log, ElementsAre("reward action"));
}

TEST_F(AdButtonsTest, NoRewardedAdReadyIsReportedThenTheNoAdActionThenTheClickAction) {
  ads.rewardReady = false;
  auto& button = Button<Ad::ButtonSimpleReward>("x");
  button.SetPlacementId("extra_coins");
  button.SetOnReward([&] { log.push_back("reward action"); });
  button.SetOnAdReady([&] { log.push_back("no ad action"); });
  button.SetOnClick([&] { log.push_back("click action"); });
  button.HandleClick();
  EXPECT_THAT(log, ElementsAre("load reward", "report Reward FailedShow 'extra_coins'", "no ad action",
                               "click action"));

  // Without actions set the button does only the request.
  log.clear();
  auto& bare = Button<Ad::ButtonSimpleReward>("bare");
  bare.HandleClick();
  EXPECT_THAT(log, ElementsAre("load reward", "report Reward FailedShow 'bare'"));
}

TEST_F(AdButtonsTest, ARewardPaidAfterTheButtonIsGoneRunsNothing) {
  auto& button = Button<Ad::ButtonSimpleReward>("p");
  button.SetOnReward([&] { log.push_back("reward action"); });
  button.HandleClick();
  engine::Destroy(button.gameObject());
  Frames(1);
  log.clear();
  ads.Pay();
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(AdButtonsTest, TheEventButtonRaisesItsEditorEvents) {
  auto& sinkObject = scene().CreateObject("events");
  sinkObject.AddComponent<EventLog>().log = &log;
  auto& button = Button<Ad::ButtonEventReward>("p");
  engine::Handle<engine::GameObject> target(sinkObject);
  button.ready = {{target, "EventLog", "Ready"}};
  button.reward = {{target, "EventLog", "Reward"}};
  button.click = {{target, "EventLog", "Click"}};

  button.HandleClick();
  ads.Pay();
  EXPECT_THAT(log, ElementsAre("load reward", "show reward 'p'", "click event", "reward event"));
  log.clear();
  ads.rewardReady = false;
  button.HandleClick();
  EXPECT_THAT(log, ElementsAre("load reward", "report Reward FailedShow 'p'", "ready event", "click event"));
}

TEST_F(AdButtonsTest, AnInterstitialIsSkippedWhileCappedShownWhenReadyElseReported) {
  struct Case {
    bool caped;
    bool ready;
    std::vector<std::string> calls;
  };
  const std::vector<Case> cases = {
      {true, true, {}},
      {true, false, {}},
      {false, true, {"show inter 'level_end'"}},
      {false, false, {"report Interstitial FailedShow 'level_end'"}},
  };
  auto& button = Button<Ad::ButtonShowInterstitial>("level_end");
  auto& onShow = OnInactiveObject<Ad::ShowInterstitial>();
  onShow.placementId = "level_end";
  for (const Case& c : cases) {
    ads.caped = c.caped;
    ads.interReady = c.ready;
    log.clear();
    button.HandleClick();
    EXPECT_EQ(log, c.calls) << "button, capped " << c.caped << ", ready " << c.ready;
    log.clear();
    onShow.gameObject().SetActive(true);
    onShow.gameObject().SetActive(false);
    EXPECT_EQ(log, c.calls) << "on activation, capped " << c.caped << ", ready " << c.ready;
  }
}

TEST_F(AdButtonsTest, TheActivationComponentsAskEachTimeTheirObjectBecomesActive) {
  auto& show = OnInactiveObject<Ad::ShowInterstitial>();
  show.placementId = "menu";
  auto& load = OnInactiveObject<Ad::LoadInterstitial>();
  for (int i = 0; i < 3; ++i) {
    show.gameObject().SetActive(true);
    load.gameObject().SetActive(true);
    show.gameObject().SetActive(false);
    load.gameObject().SetActive(false);
  }
  EXPECT_THAT(log, ElementsAre("show inter 'menu'", "load inter", "show inter 'menu'", "load inter",
                               "show inter 'menu'", "load inter"));
}
