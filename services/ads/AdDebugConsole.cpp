#include "services/ads/AdDebugConsole.h"

#include "engine/Exceptions.h"
#include "engine/log/Log.h"
#include "services/devtools/DebugConsole.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

namespace {
template <class T>
T& As(IAd& ad, const char* what) {
  auto* t = dynamic_cast<T*>(&ad);
  if (!t) throw engine::InvalidCastException(std::string("the ad service is not an ") + what + " service");
  return *t;
}
}  // namespace

AdDebugConsole::AdDebugConsole(::Quenvar::SDK::IDebugConsole& debugConsole, IAd& ad) : _debugConsole(debugConsole) {
  auto& interstitial = As<IAdInterstitial>(ad, "interstitial");
  auto& reward = As<IAdReward>(ad, "rewarded");
  auto& banner = As<IAdBanner>(ad, "banner");
  Other("AD-Int", [&interstitial] {
    if (!interstitial.IsCaped()) interstitial.ShowInterstitial("debug_placement");
  });
  Other("AD-Rew", [&reward] { reward.ShowReward("debug_placement", [] { engine::Log::Info("reward get"); }); });
  Other("AD-Banner+", [&banner] { banner.SetBannerVisibility(true); });
  Other("AD-Banner-", [&banner] { banner.SetBannerVisibility(false); });
}

void AdDebugConsole::Other(const std::string& label, std::function<void()> action) {
  _debugConsole.AddButton(label, std::move(action), _color);
}

void DemoAdInstaller::InstallBindings(engine::inject::Container& container) {
  if (!bindConsole) return;
  auto console = std::make_unique<::Quenvar::SDK::DebugConsole>();
  console->ForceActive(true);
  container.BindOwned<::Quenvar::SDK::IDebugConsole>(std::move(console));
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad

namespace Quenvar::SDK::Quenvar::SDK::Ad::Demo {

void DemoAdConsoleController::Construct(::Quenvar::SDK::IDebugConsole& console, IAdInterstitial& interstitial,
                                        IAdBanner& banner, IAdReward& reward) {
  _console = &console;
  _interstitial = &interstitial;
  _banner = &banner;
  _reward = &reward;
}

void DemoAdConsoleController::Start() {
  const engine::Color green{0, 1, 0, 1};
  IAdInterstitial* interstitial = _interstitial;
  IAdBanner* banner = _banner;
  IAdReward* reward = _reward;
  _console->AddButton("Load I", [interstitial] { interstitial->LoadInterstitial(); }, green);
  _console->AddButton("Show I", [interstitial] { interstitial->ShowInterstitial("test_Interstitial"); }, green);
  _console->AddButton(
      "Show Reward", [reward] { reward->ShowReward("test_reward", [] { engine::Log::Info("Reward reached"); }); }, green);
  _console->AddButton("Show Banner", [banner] { banner->SetBannerVisibility(true); }, green);
  _console->AddButton("Hide Banner", [banner] { banner->SetBannerVisibility(false); }, green);
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad::Demo
