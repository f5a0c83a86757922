#pragma once
#include <cstdint>
#include <string>

#include "services/analytics/ProgressionStatus.h"

namespace Quenvar::SDK::Analytics {

/// Level progression reports. Each call finishes its work before it returns.
class IProgression {
 public:
  virtual ~IProgression() = default;

  virtual void SendProgression(ProgressionStatus status, std::int32_t levelId, std::int32_t score) = 0;
  virtual void SendProgression(ProgressionStatus status, std::int32_t levelId) = 0;
  /// A progression named by up to three texts.
  virtual void CustomProgression(ProgressionStatus status, const std::string& param1,
                                 const std::string& param2, const std::string& param3) = 0;
};

}  // namespace Quenvar::SDK::Analytics
