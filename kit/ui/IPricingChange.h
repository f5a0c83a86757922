#pragma once
#include <cstdint>

namespace Quenvar::SDK {

/// Something that shows and charges a price that others may change.
class IPricingChange {
 public:
  virtual ~IPricingChange() = default;
  virtual void SetPrice(std::int32_t price) = 0;
};

}  // namespace Quenvar::SDK
