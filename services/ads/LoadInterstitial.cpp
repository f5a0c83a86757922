#include "services/ads/LoadInterstitial.h"

#include "engine/Exceptions.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

void LoadInterstitial::OnEnable() {
  if (!_interstitial) throw engine::NullReferenceException("LoadInterstitial was not injected");
  _interstitial->LoadInterstitial();
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
