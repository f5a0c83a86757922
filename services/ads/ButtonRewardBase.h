#pragma once
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "kit/ui/UIButton.h"
#include "services/ads/IAdReward.h"
#include "services/analytics/ISendAd.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// A button that asks for a rewarded ad. On an accepted click it asks the
/// service to load one (the answer is not looked at); when one is ready it
/// shows it, and `OnReward` runs when the service pays; otherwise it
/// reports a failed `Reward` show to the ad analytics, then runs
/// `OnNoAddReady`.
class ButtonRewardBase : public ::Quenvar::SDK::UIButton {
 public:
  std::string placementId;

  void Visit(engine::FieldVisitor& v) override {
    UIButton::Visit(v);
    engine::Field(v, "placementId", placementId);
  }
  /// Injection: keeps both services (not owned).
  void Construct(::Quenvar::SDK::Analytics::ISendAd& analytics, IAdReward& reward);

 protected:
  void OnClick() override;
  /// Runs when the ad service pays the reward (never after this button is
  /// destroyed). Does nothing here.
  virtual void OnReward() {}
  /// Runs after a click found no ad ready. Does nothing here.
  virtual void OnNoAddReady() {}

 private:
  ::Quenvar::SDK::Analytics::ISendAd* _analytics = nullptr;
  IAdReward* _reward = nullptr;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
