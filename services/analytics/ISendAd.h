#pragma once
#include <string>

#include "services/analytics/AdType.h"

namespace Quenvar::SDK::Analytics {

/// Ad event reports. Each call finishes its work before it returns.
class ISendAd {
 public:
  virtual ~ISendAd() = default;

  virtual void SendAd(AdType adType, AdAction action, const std::string& placementId) = 0;
  virtual void SendAd(AdType adType, AdAction action, AdError error, const std::string& placementId) = 0;
};

}  // namespace Quenvar::SDK::Analytics
