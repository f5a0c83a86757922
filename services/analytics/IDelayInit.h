#pragma once
#include <functional>

namespace Quenvar::SDK::Quenvar::SDK::Integration::DelayInit {

/// Runs callbacks once an initialization has happened.
class IDelayInit {
 public:
  virtual ~IDelayInit() = default;

  /// Runs initCallback at once when already initialized, else at `Init`.
  virtual void Register(std::function<void()> initCallback) = 0;
  /// Marks the initialization; only the first call runs the callbacks.
  virtual void Init() = 0;
};

}  // namespace Quenvar::SDK::Quenvar::SDK::Integration::DelayInit
