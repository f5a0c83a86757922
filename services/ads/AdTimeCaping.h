#pragma once
#include <memory>

#include "core/common/IRemoteConfigVal.h"
#include "engine/rx/Disposable.h"
#include "services/ads/IAdCaping.h"

namespace Quenvar::SDK::Quenvar::SDK::Ad {

/// Forbids an interstitial until a remote-configured number of seconds has
/// been counted since construction or the last `Reset`. It counts whole
/// seconds of the engine clock, one each time its interval fires.
class AdTimeCaping final : public IAdCaping {
 public:
  /// `remoteVal` is the minimum number of seconds between interstitials,
  /// read at each query; null throws ArgumentException. Starts counting at
  /// once, on the current frame scheduler.
  explicit AdTimeCaping(std::shared_ptr<::Quenvar::Sdk::IRemoteConfigVal<int>> remoteVal);
  /// Stops the count.
  ~AdTimeCaping() override;
  AdTimeCaping(const AdTimeCaping&) = delete;
  AdTimeCaping& operator=(const AdTimeCaping&) = delete;

  /// Counts from 0 again.
  void Reset() override { _time = 0; }
  bool IsCap() const override;
  void SetLink(IAdCaping* link) override { _link = link; }

  /// Seconds counted since construction or the last `Reset`.
  float time() const { return _time; }

 private:
  std::shared_ptr<::Quenvar::Sdk::IRemoteConfigVal<int>> _remoteVal;
  float _time = 0;
  engine::rx::Disposable _dispo;
  IAdCaping* _link = nullptr;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Ad
