#include "services/ads/AdDebug.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/scene/Object.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

AdDebug::AdDebug(IAdDebugRenderer* debugRenderer, IAdCaping* caping)
    : _debugRenderer(debugRenderer), _caping(caping) {
  if (auto* object = dynamic_cast<engine::Object*>(debugRenderer)) _rendererLife = object->LifeToken();
  if (auto* r = Renderer()) r->SetEventReward([this] { InvokeReward(); });
}

AdDebug::~AdDebug() {
  // The renderer may outlive us; its close button must not call back here.
  if (auto* r = Renderer()) r->SetEventReward(nullptr);
}

IAdDebugRenderer* AdDebug::Renderer() const {
  if (_rendererLife && !*_rendererLife) return nullptr;
  return _debugRenderer;
}

void AdDebug::Tell(const std::vector<AdEventListener>& listeners) {
  // A copy: a listener registered during the calls waits for the next show.
  const std::vector<AdEventListener> present = listeners;
  for (const auto& listener : present)
    if (listener) listener(AdEvent::Empty);
}

void AdDebug::OnReady(std::function<void()> action) {
  if (action) action();
}

void AdDebug::Disable(bool disable) {
  engine::Log::Warning(std::string("disable state ") + (disable ? "True" : "False"));
  _isDisable = disable;
  if (disable) SetBannerVisibility(false);
}

void AdDebug::OnRevenueChange(std::function<void(double)>) {}

void AdDebug::SetBannerVisibility(bool visible) {
  if (auto* r = Renderer()) r->SetBannerVisibility(visible && !_isDisable);
}

void AdDebug::ShowReward(const std::string&, std::function<void()> onReward) {
  if (auto* r = Renderer()) r->SetRewardVisibility(true);
  _onReward = std::move(onReward);
  Tell(_listReward);
}

void AdDebug::EventReward(AdEventListener callback) { _listReward.push_back(std::move(callback)); }

bool AdDebug::IsCaped() { return _caping != nullptr && _caping->IsCap(); }

void AdDebug::ShowInterstitial(const std::string&) {
  if (_isDisable) return;
  if (_caping != nullptr) _caping->Reset();
  if (auto* r = Renderer()) r->SetInterVisibility(true);
  Tell(_listInter);
}

void AdDebug::LoadInterstitial() {}

void AdDebug::EventInterstitial(AdEventListener callback) { _listInter.push_back(std::move(callback)); }

void AdDebug::InvokeReward() {
  auto reward = std::exchange(_onReward, nullptr);
  if (reward) reward();
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
