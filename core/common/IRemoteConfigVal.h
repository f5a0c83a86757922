#pragma once
#include <string>

namespace Quenvar::Sdk {

/// A remote-configuration value. `IRemoteConfigVal<>` is the side that takes
/// new text; `IRemoteConfigVal<T>` reads the typed value.
template <class T = void>
class IRemoteConfigVal {
 public:
  virtual ~IRemoteConfigVal() = default;
  /// The current value.
  virtual T Value() const = 0;
};

template <>
class IRemoteConfigVal<void> {
 public:
  virtual ~IRemoteConfigVal() = default;
  /// Takes the text received from the remote configuration.
  virtual void Update(const std::string& val) = 0;
};

}  // namespace Quenvar::Sdk
