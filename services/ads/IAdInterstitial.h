#pragma once
#include <string>

#include "services/ads/AdEvent.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// Interstitial ads.
class IAdInterstitial {
 public:
  virtual ~IAdInterstitial() = default;

  /// True when an interstitial is loaded and may be shown.
  virtual bool IsInterstitialReady() = 0;
  /// True while the caps forbid an interstitial.
  virtual bool IsCaped() = 0;
  /// Shows an interstitial.
  virtual void ShowInterstitial(const std::string& placementId) = 0;
  /// Asks for an interstitial to be loaded.
  virtual void LoadInterstitial() = 0;
  /// Registers a listener of every interstitial report, for the service's life.
  virtual void EventInterstitial(AdEventListener callback) = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
