#pragma once
#include <string>

namespace Quenvar::SDK::Analytics {

/// The store receipt that comes with a purchase report.
class IBusinessValidation {
 public:
  virtual ~IBusinessValidation() = default;

  virtual bool WithValidation() const = 0;
  virtual const std::string& Receipt() const = 0;
  virtual const std::string& Signature() const = 0;
};

}  // namespace Quenvar::SDK::Analytics
