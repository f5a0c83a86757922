#include "services/ads/AdTools.h"

#include "engine/rx/Observables.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

AdTools::~AdTools() { _loading.Dispose(); }

void AdTools::BackgroundAutoLoadingInt(float loadingIntervalSec) {
  // The listener captures nothing: the service keeps it after we are gone.
  _adInterstitial.EventInterstitial([](const AdEvent& e) { ReloadInt(e); });
  _loading.Dispose();
  _loading = engine::rx::Observables::Interval(loadingIntervalSec).Subscribe([this](std::int64_t) {
    if (!_adInterstitial.IsInterstitialReady()) _adInterstitial.LoadInterstitial();
  });
}

void AdTools::ReloadInt(const AdEvent&) {}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
