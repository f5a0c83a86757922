#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "services/analytics/IBusiness.h"
#include "services/analytics/IProgression.h"
#include "services/analytics/ISendAd.h"

namespace Quenvar::SDK::Analytics {

/// The one analytics sink: every report kind, plus resource flows and
/// free-form events. Each call finishes its work before it returns.
class IAnalytics : public IProgression, public ISendAd, public IBusiness {
 public:
  /// A resource gained (isSource) or spent.
  virtual void SendResource(bool isSource, const std::string& currency, std::int32_t amount,
                            const std::string& itemType, const std::string& itemId) = 0;
  /// A free-form event named by its keys.
  virtual void SendCustom(const std::vector<std::string>& key) = 0;
};

}  // namespace Quenvar::SDK::Analytics
