#pragma once
#include <memory>

#include "engine/inject/Container.h"
#include "services/ads/AdEvent.h"
#include "services/ads/IAdInterstitial.h"
#include "services/ads/IAdReward.h"
#include "services/analytics/ISendAd.h"

namespace Quenvar::SDK::Quenvar::SDK::Integration {

/// Reports the ad service's events as ad analytics: `Open` as a show, every
/// other event as a failed show with the error `GetAdError` gives, under
/// the analytics ad type `Reward` or `Interstitial`, with the event's
/// placement id.
class AdEventToAnalyticsIntegration {
 public:
  using Inject =
      engine::inject::Ctor<::Quenvar::SDK::Analytics::ISendAd&, ::Quenvar::SDK::Quenvar::SDK::Ad::IAdReward&,
                           ::Quenvar::SDK::Quenvar::SDK::Ad::IAdInterstitial&>;

  /// Registers one listener with each ad service. The sink (not owned) must
  /// outlive this object; once this object is gone its listeners report
  /// nothing.
  AdEventToAnalyticsIntegration(::Quenvar::SDK::Analytics::ISendAd& analytics,
                                ::Quenvar::SDK::Quenvar::SDK::Ad::IAdReward& reward,
                                ::Quenvar::SDK::Quenvar::SDK::Ad::IAdInterstitial& interstitial);
  ~AdEventToAnalyticsIntegration();
  AdEventToAnalyticsIntegration(const AdEventToAnalyticsIntegration&) = delete;
  AdEventToAnalyticsIntegration& operator=(const AdEventToAnalyticsIntegration&) = delete;

  /// `NoFill` → `NoFill`, `NoInternet` → `Offline`, `LoadFail` → `LoadFail`,
  /// any other → `Unknown`.
  static ::Quenvar::SDK::Analytics::AdError GetAdError(
      ::Quenvar::SDK::Quenvar::SDK::Ad::AdEventType messageEventType);

 private:
  // Shared with the listeners, which the ad services keep for their life.
  std::shared_ptr<::Quenvar::SDK::Analytics::ISendAd*> _analytics;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Integration
