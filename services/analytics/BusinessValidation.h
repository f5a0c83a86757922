#pragma once
#include <string>
#include <utility>

#include "services/analytics/IBusinessValidation.h"

namespace Quenvar::SDK::Analytics {

/// A purchase receipt: none (no validation), or a receipt with an optional
/// signature.
class BusinessValidation final : public IBusinessValidation {
 public:
  BusinessValidation() = default;
  explicit BusinessValidation(std::string receipt) : _withValidation(true), _receipt(std::move(receipt)) {}
  BusinessValidation(std::string receipt, std::string signature)
      : _withValidation(true), _receipt(std::move(receipt)), _signature(std::move(signature)) {}

  bool WithValidation() const override { return _withValidation; }
  void WithValidation(bool value) { _withValidation = value; }
  const std::string& Receipt() const override { return _receipt; }
  void Receipt(std::string value) { _receipt = std::move(value); }
  const std::string& Signature() const override { return _signature; }
  void Signature(std::string value) { _signature = std::move(value); }

 private:
  bool _withValidation = false;
  std::string _receipt;
  std::string _signature;
};

}  // namespace Quenvar::SDK::Analytics
