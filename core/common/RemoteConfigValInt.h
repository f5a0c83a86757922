#pragma once
#include <cstdint>
#include <string>

#include "core/common/IRemoteConfigVal.h"

namespace Quenvar::Sdk {

/// A 32-bit integer remote-configuration value.
class RemoteConfigValInt final : public IRemoteConfigVal<>, public IRemoteConfigVal<int> {
 public:
  explicit RemoteConfigValInt(std::int32_t val) : _value(val) {}

  /// Takes `val` when it reads as a 32-bit decimal integer (surrounding
  /// spaces and a sign allowed); any other text leaves the value unchanged.
  void Update(const std::string& val) override;
  int Value() const override { return _value; }

 private:
  std::int32_t _value;
};

}  // namespace Quenvar::Sdk
