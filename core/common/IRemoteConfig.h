#pragma once
#include <memory>
#include <string>

#include "core/common/IRemoteConfigVal.h"

namespace Quenvar::Sdk {

/// A source of remote-configuration values (no implementation ships).
class IRemoteConfig {
 public:
  virtual ~IRemoteConfig() = default;
  /// The integer value under `key`, `defaultVal` until one arrives.
  virtual std::shared_ptr<IRemoteConfigVal<int>> GetInt(const std::string& key, int defaultVal) = 0;
};

}  // namespace Quenvar::Sdk
