#pragma once
#include <functional>
#include <vector>

#include "services/analytics/IDelayInit.h"

namespace Quenvar::SDK::Quenvar::SDK::Integration::DelayInit {

/// Keeps callbacks until the first `Init`, then runs them once each, in
/// registration order. The flag is set before they run, so a callback
/// registered by a running callback runs at once.
class DelayInit final : public IDelayInit {
 public:
  void Register(std::function<void()> initCallback) override;
  void Init() override;
  bool IsInit() const { return _isInit; }

 private:
  std::vector<std::function<void()>> _delayInit;
  bool _isInit = false;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Integration::DelayInit
