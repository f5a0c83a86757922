#pragma once
#include <functional>

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// The on-screen panels of the imitation ad service.
class IAdDebugRenderer {
 public:
  virtual ~IAdDebugRenderer() = default;

  /// Subscribes to the panels' close buttons.
  virtual void Init() = 0;
  virtual void SetRewardVisibility(bool v) = 0;
  virtual void SetInterVisibility(bool v) = 0;
  virtual void SetBannerVisibility(bool v) = 0;
  /// The action run when the reward panel is closed with its reward
  /// (empty: none), replacing an earlier one.
  virtual void SetEventReward(std::function<void()> rewardEvent) = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
