#pragma once
#include <functional>
#include <string>
#include <utility>

#include "services/ads/ButtonRewardBase.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// A rewarded-ad button whose actions are set from code. After every ad
/// request (shown or not) it runs its click action.
class ButtonSimpleReward : public ButtonRewardBase {
 public:
  /// Runs when the reward is paid.
  void SetOnReward(std::function<void()> action) { _onRewardAction = std::move(action); }
  /// Runs when a click found no ad ready.
  void SetOnAdReady(std::function<void()> action) { _onAdReady = std::move(action); }
  /// Runs after every accepted click's ad request.
  void SetOnClick(std::function<void()> action) { _onClick = std::move(action); }
  void SetPlacementId(std::string s) { placementId = std::move(s); }

 protected:
  void OnClick() override {
    ButtonRewardBase::OnClick();
    if (_onClick) _onClick();
  }
  void OnReward() override {
    if (_onRewardAction) _onRewardAction();
  }
  void OnNoAddReady() override {
    if (_onAdReady) _onAdReady();
  }

 private:
  std::function<void()> _onAdReady;
  std::function<void()> _onRewardAction;
  std::function<void()> _onClick;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
