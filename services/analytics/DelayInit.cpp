#include "services/analytics/DelayInit.h"

namespace Quenvar::SDK::Quenvar::SDK::Integration::DelayInit {

void DelayInit::Register(std::function<void()> initCallback) {
  if (_isInit) {
    initCallback();
    return;
  }
  _delayInit.push_back(std::move(initCallback));
}

void DelayInit::Init() {
  if (_isInit) return;
  _isInit = true;
  // Nothing is appended from here on (Register runs at once), so the list stands still.
  for (auto& callback : _delayInit)
    if (callback) callback();
}

}  // namespace Quenvar::SDK::Quenvar::SDK::Integration::DelayInit
