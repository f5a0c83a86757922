#include "services/ads/AdEventToAnalyticsIntegration.h"

namespace Quenvar::SDK::Quenvar::SDK::Integration {

namespace Ad = ::Quenvar::SDK::Quenvar::SDK::Ad;
namespace Analytics = ::Quenvar::SDK::Analytics;

namespace {

Ad::AdEventListener Reporter(const std::shared_ptr<Analytics::ISendAd*>& analytics, Analytics::AdType type) {
  return [weak = std::weak_ptr<Analytics::ISendAd*>(analytics), type](const Ad::AdEvent& e) {
    auto sink = weak.lock();
    if (!sink) return;
    if (e.EventType == Ad::AdEventType::Open) {
      (*sink)->SendAd(type, Analytics::AdAction::Show, e.PlacementId);
    } else {
      (*sink)->SendAd(type, Analytics::AdAction::FailedShow,
                      AdEventToAnalyticsIntegration::GetAdError(e.EventType), e.PlacementId);
    }
  };
}

}  // namespace

AdEventToAnalyticsIntegration::AdEventToAnalyticsIntegration(Analytics::ISendAd& analytics,
                                                             Ad::IAdReward& reward,
                                                             Ad::IAdInterstitial& interstitial)
    : _analytics(std::make_shared<Analytics::ISendAd*>(&analytics)) {
  reward.EventReward(Reporter(_analytics, Analytics::AdType::Reward));
  interstitial.EventInterstitial(Reporter(_analytics, Analytics::AdType::Interstitial));
}

AdEventToAnalyticsIntegration::~AdEventToAnalyticsIntegration() = default;

Analytics::AdError AdEventToAnalyticsIntegration::GetAdError(Ad::AdEventType messageEventType) {
  switch (messageEventType) {
    case Ad::AdEventType::NoFill:
      return Analytics::AdError::NoFill;
    case Ad::AdEventType::NoInternet:
      return Analytics::AdError::Offline;
    case Ad::AdEventType::LoadFail:
      return Analytics::AdError::LoadFail;
    default:
      return Analytics::AdError::Unknown;
  }
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Integration
