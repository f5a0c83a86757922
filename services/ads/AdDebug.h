#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/Observable.h"
#include "services/ads/AdEvent.h"
#include "services/ads/IAd.h"
#include "services/ads/IAdBanner.h"
#include "services/ads/IAdCaping.h"
#include "services/ads/IAdDebugRenderer.h"
#include "services/ads/IAdInterstitial.h"
#include "services/ads/IAdReward.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// The imitation ad service for development: no network, every ad always
/// ready, shows stand as panels of a renderer. Every show reports
/// `AdEvent::Empty` to the listeners present when it starts, in
/// registration order; placement ids are not looked at.
class AdDebug final : public IAd, public IAdBanner, public IAdReward, public IAdInterstitial {
 public:
  using Inject = engine::inject::Ctor<IAdDebugRenderer*, IAdCaping*>;

  /// Both are optional and not owned. Without a renderer no panel shows and
  /// no reward is paid by itself; a renderer that is a scene component is
  /// left alone once destroyed. Without a cap an interstitial is never
  /// capped. The cap must outlive this service. A renderer is handed
  /// `InvokeReward` as its reward action.
  AdDebug(IAdDebugRenderer* debugRenderer, IAdCaping* caping);
  /// Takes the reward action back from a renderer still alive.
  ~AdDebug() override;
  AdDebug(const AdDebug&) = delete;
  AdDebug& operator=(const AdDebug&) = delete;

  // IAd
  /// Runs `action` at once: the imitation is always ready.
  void OnReady(std::function<void()> action) override;
  /// Logs the warning "disable state True" (or "False"), keeps the flag and,
  /// when disabling, hides the banner.
  void Disable(bool disable) override;
  /// Does nothing: there is no revenue.
  void OnRevenueChange(std::function<void(double)> onRevenue) override;

  // IAdBanner
  /// Shows the banner panel when `visible` and not disabled, else hides it.
  void SetBannerVisibility(bool visible) override;

  // IAdReward
  bool IsRewardReady() override { return true; }
  /// Shows the reward panel and keeps `onReward` as the one pending reward
  /// (replacing an earlier one), then tells the reward listeners.
  void ShowReward(const std::string& placementId, std::function<void()> onReward) override;
  bool LoadReward() override { return true; }
  void EventReward(AdEventListener callback) override;

  // IAdInterstitial
  /// False while disabled.
  bool IsInterstitialReady() override { return !_isDisable; }
  bool IsCaped() override;
  /// Nothing while disabled; otherwise resets the cap, shows the
  /// interstitial panel and tells the interstitial listeners.
  void ShowInterstitial(const std::string& placementId) override;
  /// Does nothing: the imitation is always loaded.
  void LoadInterstitial() override;
  void EventInterstitial(AdEventListener callback) override;

  /// Pays the pending reward once: it is taken out, then run, so a second
  /// call runs nothing while a reward set by the action itself stays pending.
  void InvokeReward();
  /// A stream that holds true: the imitation is always ready.
  engine::rx::Observable<bool> IsRewardReadyObservable() const { return _subjectDummyTrue.AsObservable(); }
  engine::rx::Observable<bool> IsInterstitialReadyObservable() const {
    return _subjectDummyTrue.AsObservable();
  }

 private:
  /// The renderer, or null when there is none or it was destroyed.
  IAdDebugRenderer* Renderer() const;
  static void Tell(const std::vector<AdEventListener>& listeners);

  IAdDebugRenderer* _debugRenderer;
  std::shared_ptr<bool> _rendererLife;  // set when the renderer is a scene object
  std::vector<AdEventListener> _listReward;
  std::vector<AdEventListener> _listInter;
  std::function<void()> _onReward;
  IAdCaping* _caping;
  bool _isDisable = false;
  engine::rx::BehaviorSubject<bool> _subjectDummyTrue{true};
};

/// Binds the imitation ad service in a container.
class AdDebugInstall {
 public:
  /// Creates an `AdDebug` over the renderer and the cap (see its
  /// constructor), hands it to the container and binds it as `IAd`,
  /// `IAdBanner`, `IAdReward` and `IAdInterstitial`, in this order.
  static IAd& Install(engine::inject::Container& container, IAdDebugRenderer* debugRenderer,
                      IAdCaping* caping) {
    return container.BindOwned<IAd, IAdBanner, IAdReward, IAdInterstitial>(
        std::make_unique<AdDebug>(debugRenderer, caping));
  }
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
