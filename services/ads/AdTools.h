#pragma once
#include "engine/inject/Container.h"
#include "engine/rx/Disposable.h"
#include "services/ads/AdEvent.h"
#include "services/ads/IAdInterstitial.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// Keeps an interstitial loaded in the background.
class AdTools {
 public:
  using Inject = engine::inject::Ctor<IAdInterstitial&>;

  /// The service (not owned) must outlive this object.
  explicit AdTools(IAdInterstitial& adInterstitialInterstitial)
      : _adInterstitial(adInterstitialInterstitial) {}
  /// Ends the loading loop.
  ~AdTools();
  AdTools(const AdTools&) = delete;
  AdTools& operator=(const AdTools&) = delete;

  /// Registers `ReloadInt` as an interstitial listener, then every
  /// `loadingIntervalSec` seconds of the engine clock loads an interstitial
  /// when none is ready. A second call replaces the earlier loop.
  void BackgroundAutoLoadingInt(float loadingIntervalSec);
  /// Does nothing: the loop alone reloads.
  static void ReloadInt(const AdEvent& obj);

 private:
  IAdInterstitial& _adInterstitial;
  engine::rx::Disposable _loading;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
