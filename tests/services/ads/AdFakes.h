#pragma once
#include <functional>
#include <string>
#include <vector>

#include "services/ads/IAdInterstitial.h"
#include "services/ads/IAdReward.h"
#include "services/analytics/ISendAd.h"

namespace adtest {

namespace Ad = ::Quenvar::SDK::Quenvar::SDK::Ad;
namespace Analytics = ::Quenvar::SDK::Analytics;

inline std::string Name(Analytics::AdType t) {
  switch (t) {
    case Analytics::AdType::Reward:
      return "Reward";
    case Analytics::AdType::Banner:
      return "Banner";
    case Analytics::AdType::Interstitial:
      return "Interstitial";
  }
  return "?";
}
inline std::string Name(Analytics::AdAction a) {
  return a == Analytics::AdAction::Show ? "Show" : "FailedShow";
}
inline std::string Name(Analytics::AdError e) {
  switch (e) {
    case Analytics::AdError::Offline:
      return "Offline";
    case Analytics::AdError::NoFill:
      return "NoFill";
    case Analytics::AdError::Unknown:
      return "Unknown";
    case Analytics::AdError::LoadFail:
      return "LoadFail";
  }
  return "?";
}

/// Writes each report as one line of a shared log: "report <type> <action>
/// [<error>] '<placement>'".
struct RecordingSendAd : Analytics::ISendAd {
  explicit RecordingSendAd(std::vector<std::string>& log) : log(log) {}
  void SendAd(Analytics::AdType t, Analytics::AdAction a, const std::string& p) override {
    log.push_back("report " + Name(t) + " " + Name(a) + " '" + p + "'");
  }
  void SendAd(Analytics::AdType t, Analytics::AdAction a, Analytics::AdError e,
              const std::string& p) override {
    log.push_back("report " + Name(t) + " " + Name(a) + " " + Name(e) + " '" + p + "'");
  }
  std::vector<std::string>& log;
};

/// An ad service whose readiness and cap the test sets; it logs every
/// request and keeps the last reward action for the test to pay.
struct ScriptedAds : Ad::IAdReward, Ad::IAdInterstitial {
  explicit ScriptedAds(std::vector<std::string>& log) : log(log) {}

  bool IsRewardReady() override { return rewardReady; }
  void ShowReward(const std::string& p, std::function<void()> onReward) override {
    log.push_back("show reward '" + p + "'");
    pending = std::move(onReward);
  }
  bool LoadReward() override {
    log.push_back("load reward");
    return false;
  }
  void EventReward(Ad::AdEventListener cb) override { rewardListeners.push_back(std::move(cb)); }

  bool IsInterstitialReady() override { return interReady; }
  bool IsCaped() override { return caped; }
  void ShowInterstitial(const std::string& p) override { log.push_back("show inter '" + p + "'"); }
  void LoadInterstitial() override { log.push_back("load inter"); }
  void EventInterstitial(Ad::AdEventListener cb) override { interListeners.push_back(std::move(cb)); }

  /// Pays the pending reward, as a network does when the player finishes.
  void Pay() {
    if (pending) pending();
  }

  std::vector<std::string>& log;
  bool rewardReady = true;
  bool interReady = true;
  bool caped = false;
  std::function<void()> pending;
  std::vector<Ad::AdEventListener> rewardListeners;
  std::vector<Ad::AdEventListener> interListeners;
};

}  // namespace adtest
