#pragma once

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// The banner ad.
class IAdBanner {
 public:
  virtual ~IAdBanner() = default;

  /// Shows or hides the banner.
  virtual void SetBannerVisibility(bool visible) = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
