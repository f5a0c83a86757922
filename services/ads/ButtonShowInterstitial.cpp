#include "services/ads/ButtonShowInterstitial.h"

#include "engine/Exceptions.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

namespace Analytics = ::Quenvar::SDK::Analytics;

void RequestInterstitial(IAdInterstitial& interstitial, Analytics::ISendAd& analytics,
                         const std::string& placementId) {
  if (interstitial.IsCaped()) return;
  if (interstitial.IsInterstitialReady()) {
    interstitial.ShowInterstitial(placementId);
    return;
  }
  analytics.SendAd(Analytics::AdType::Interstitial, Analytics::AdAction::FailedShow, placementId);
}

void ButtonShowInterstitial::Construct(IAdInterstitial& interstitial, Analytics::ISendAd& analytics) {
  _interstitial = &interstitial;
  _analytics = &analytics;
}

void ButtonShowInterstitial::OnClick() {
  if (!_interstitial || !_analytics)
    throw engine::NullReferenceException("ButtonShowInterstitial was not injected");
  RequestInterstitial(*_interstitial, *_analytics, placementId);
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
