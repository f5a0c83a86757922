#include "services/ads/ButtonRewardBase.h"

#include "engine/Exceptions.h"
#include "engine/scene/Handle.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

namespace Analytics = ::Quenvar::SDK::Analytics;

void ButtonRewardBase::Construct(Analytics::ISendAd& analytics, IAdReward& reward) {
  _analytics = &analytics;
  _reward = &reward;
}

void ButtonRewardBase::OnClick() {
  if (!_reward || !_analytics) throw engine::NullReferenceException("ButtonRewardBase was not injected");
  _reward->LoadReward();
  if (_reward->IsRewardReady()) {
    // The service may pay long after this button is gone.
    _reward->ShowReward(placementId, [self = engine::Handle<ButtonRewardBase>(this)] {
      if (auto* button = self.get()) button->OnReward();
    });
    return;
  }
  _analytics->SendAd(Analytics::AdType::Reward, Analytics::AdAction::FailedShow, placementId);
  OnNoAddReady();
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
