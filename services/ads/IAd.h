#pragma once
#include <functional>

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// The ad service as a whole.
class IAd {
 public:
  virtual ~IAd() = default;

  /// Runs `action` once the service is ready (at once when it already is).
  virtual void OnReady(std::function<void()> action) = 0;
  /// Turns interstitials and the banner off (true) or back on (false);
  /// rewarded ads stay available.
  virtual void Disable(bool disable) = 0;
  /// Registers an action told each revenue, in the network's currency units.
  virtual void OnRevenueChange(std::function<void(double)> onRevenue) = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
