#pragma once
#include <functional>
#include <string>

#include "services/ads/AdEvent.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// Rewarded ads.
class IAdReward {
 public:
  virtual ~IAdReward() = default;

  /// True when a rewarded ad can be shown now.
  virtual bool IsRewardReady() = 0;
  /// Shows a rewarded ad; `onReward` runs when, and only when, the player
  /// earns the reward, possibly long after this call returns.
  virtual void ShowReward(const std::string& placementId, std::function<void()> onReward) = 0;
  /// Asks for a rewarded ad to be loaded; true when the request was taken.
  virtual bool LoadReward() = 0;
  /// Registers a listener of every rewarded-ad report, for the service's life.
  virtual void EventReward(AdEventListener callback) = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
