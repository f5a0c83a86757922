#pragma once
#include "engine/assets/EventList.h"
#include "services/ads/ButtonRewardBase.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// A rewarded-ad button with editor-wired events: `reward` when paid,
/// `ready` when a click found no ad ready, `click` after every accepted
/// click's ad request.
class ButtonEventReward : public ButtonRewardBase {
 public:
  engine::EventList ready;
  engine::EventList reward;
  engine::EventList click;

  void Visit(engine::FieldVisitor& v) override {
    ButtonRewardBase::Visit(v);
    engine::Field(v, "ready", ready);
    engine::Field(v, "reward", reward);
    engine::Field(v, "click", click);
  }

 protected:
  void OnClick() override {
    ButtonRewardBase::OnClick();
    engine::Invoke(click);
  }
  void OnReward() override { engine::Invoke(reward); }
  void OnNoAddReady() override { engine::Invoke(ready); }
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
