#pragma once
#include "services/analytics/IAnalytics.h"

namespace Quenvar::SDK::Analytics {

/// A sink for development: one line in the engine's log per report, such as
/// "DebugAnalytics SendProgression => status Start, levelId 1".
class DebugAnalytics final : public IAnalytics {
 public:
  static constexpr const char* kPrefix = "DebugAnalytics";

  void SendProgression(ProgressionStatus status, std::int32_t levelId, std::int32_t score) override;
  void SendProgression(ProgressionStatus status, std::int32_t levelId) override;
  void CustomProgression(ProgressionStatus status, const std::string& param1, const std::string& param2,
                         const std::string& param3) override;
  void SendAd(AdType adType, AdAction action, const std::string& placementId) override;
  void SendAd(AdType adType, AdAction action, AdError error, const std::string& placementId) override;
  /// The validation shows as its class name (nothing when null).
  void SendBusiness(const std::string& currency, std::int32_t amount, const std::string& itemId,
                    const std::string& location, const IBusinessValidation* validation) override;
  void SendResource(bool isSource, const std::string& currency, std::int32_t amount,
                    const std::string& itemType, const std::string& itemId) override;
  void SendCustom(const std::vector<std::string>& key) override;
};

}  // namespace Quenvar::SDK::Analytics
