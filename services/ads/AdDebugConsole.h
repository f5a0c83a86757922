#pragma once
#include <functional>
#include <string>

#include "engine/assets/FieldVisitor.h"
#include "engine/inject/Container.h"
#include "engine/inject/MonoInstaller.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "services/ads/IAd.h"
#include "services/ads/IAdBanner.h"
#include "services/ads/IAdInterstitial.h"
#include "services/ads/IAdReward.h"
#include "services/devtools/IDebugConsole.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// Green console buttons that show the ads of one service.
class AdDebugConsole {
 public:
  using Inject = engine::inject::Ctor<::Quenvar::SDK::IDebugConsole&, IAd&>;
  /// The service must also be the interstitial, rewarded and banner service;
  /// throws InvalidCastException otherwise.
  AdDebugConsole(::Quenvar::SDK::IDebugConsole& debugConsole, IAd& ad);
  void Other(const std::string& label, std::function<void()> action);

 private:
  ::Quenvar::SDK::IDebugConsole& _debugConsole;
  engine::Color _color{0, 1, 0, 1};
};

/// The ad demo scene's installer. With `bindConsole` it binds a debug console
/// forced open: the demo has no allow list. Off by default, so a scene gets
/// no console unless it asks for one.
class DemoAdInstaller : public engine::inject::MonoInstaller {
 public:
  std::string adProvider = "debug";
  std::string adProviderKey;
  bool bindConsole = false;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "adProvider", adProvider);
    engine::Field(v, "adProviderKey", adProviderKey);
    engine::Field(v, "bindConsole", bindConsole);
  }
  void InstallBindings(engine::inject::Container& container) override;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad

namespace Quenvar::SDK::Quenvar::SDK::Ad::Demo {

/// Five green console buttons driving the ads of the demo scene.
class DemoAdConsoleController : public engine::Component {
 public:
  void Construct(::Quenvar::SDK::IDebugConsole& console, IAdInterstitial& interstitial, IAdBanner& banner,
                 IAdReward& reward);
  void Start() override;

 private:
  ::Quenvar::SDK::IDebugConsole* _console = nullptr;
  IAdInterstitial* _interstitial = nullptr;
  IAdBanner* _banner = nullptr;
  IAdReward* _reward = nullptr;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad::Demo
