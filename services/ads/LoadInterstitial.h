#pragma once
#include "engine/scene/Component.h"
#include "services/ads/IAdInterstitial.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// Asks for an interstitial to be loaded each time its object becomes active.
class LoadInterstitial : public engine::Component {
 public:
  /// Injection: keeps the service (not owned).
  void Construct(IAdInterstitial& interstitial) { _interstitial = &interstitial; }
  void OnEnable() override;

 private:
  IAdInterstitial* _interstitial = nullptr;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
