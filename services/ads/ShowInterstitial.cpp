#include "services/ads/ShowInterstitial.h"

#include "engine/Exceptions.h"
#include "services/ads/ButtonShowInterstitial.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

namespace Analytics = ::Quenvar::SDK::Analytics;

void ShowInterstitial::Construct(IAdInterstitial& interstitial, Analytics::ISendAd& analytics) {
  _interstitial = &interstitial;
  _analytics = &analytics;
}

void ShowInterstitial::OnEnable() {
  if (!_interstitial || !_analytics)
    throw engine::NullReferenceException("ShowInterstitial was not injected");
  RequestInterstitial(*_interstitial, *_analytics, placementId);
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
