#pragma once
#include <cstdint>
#include <string>

#include "services/analytics/IBusinessValidation.h"

namespace Quenvar::SDK::Analytics {

/// Purchase reports. The call finishes its work before it returns.
class IBusiness {
 public:
  virtual ~IBusiness() = default;

  /// validation may be null.
  virtual void SendBusiness(const std::string& currency, std::int32_t amount, const std::string& itemId,
                            const std::string& location, const IBusinessValidation* validation) = 0;
};

}  // namespace Quenvar::SDK::Analytics
