#include "services/ads/AdDebugRenderer.h"

#include "engine/scene/AddTo.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

void AdDebugRenderer::Awake() {
  SetRewardVisibility(false);
  SetInterVisibility(false);
  SetBannerVisibility(false);
  Init();
}

void AdDebugRenderer::EndSubscriptions() {
  for (auto& s : _subscriptions) s.Dispose();
  _subscriptions.clear();
}

void AdDebugRenderer::Init() {
  EndSubscriptions();
  auto subscribe = [this](const engine::Handle<engine::ui::Button>& button, std::function<void()> onClick) {
    _subscriptions.push_back(engine::AddTo(
        button->onClick().Subscribe([onClick = std::move(onClick)](const engine::rx::Unit&) { onClick(); }),
        *this));
  };
  subscribe(closeInter, [this] { SetInterVisibility(false); });
  subscribe(closeRewardNoWait, [this] { SetRewardVisibility(false); });
  subscribe(closeReward, [this] {
    SetRewardVisibility(false);
    // A copy: paying the reward may hand us a new action.
    if (auto pay = _eventReward) pay();
  });
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
