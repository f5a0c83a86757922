#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Button.h"
#include "services/ads/IAdDebugRenderer.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// The imitation ad panels: shown and hidden through their objects' active
/// flags. At Awake it hides the three panels, then subscribes to the close
/// buttons: `closeInter` hides the interstitial, `closeRewardNoWait` hides
/// the reward panel without a reward, `closeReward` hides it and then runs
/// the reward action. Every panel and button must be set.
class AdDebugRenderer : public engine::Component, public IAdDebugRenderer {
 public:
  engine::Handle<engine::GameObject> reward;
  engine::Handle<engine::GameObject> inter;
  engine::Handle<engine::GameObject> banner;
  engine::Handle<engine::ui::Button> closeInter;
  engine::Handle<engine::ui::Button> closeRewardNoWait;
  engine::Handle<engine::ui::Button> closeReward;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "reward", reward);
    engine::Field(v, "inter", inter);
    engine::Field(v, "banner", banner);
    engine::Field(v, "closeInter", closeInter);
    engine::Field(v, "closeRewardNoWait", closeRewardNoWait);
    engine::Field(v, "closeReward", closeReward);
  }
  void Awake() override;

  /// Subscribes to the close buttons, ending an earlier subscription first.
  void Init() override;
  void SetRewardVisibility(bool v) override { reward->SetActive(v); }
  void SetInterVisibility(bool v) override { inter->SetActive(v); }
  void SetBannerVisibility(bool v) override { banner->SetActive(v); }
  void SetEventReward(std::function<void()> rewardEvent) override { _eventReward = std::move(rewardEvent); }

 private:
  void EndSubscriptions();

  std::function<void()> _eventReward;
  std::vector<engine::rx::Disposable> _subscriptions;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
