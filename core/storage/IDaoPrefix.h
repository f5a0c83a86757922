#pragma once
#include <string>

namespace Quenvar::SDK {

/// A family of typed values under root key + "." + key.
template <class T>
class IDaoPrefix {
 public:
  virtual ~IDaoPrefix() = default;
  /// The value under the sub-key, or defVal when none is stored.
  virtual T Get(const std::string& key, const T& defVal) = 0;
  /// Stores data under the sub-key.
  virtual void Set(const std::string& key, const T& data) = 0;
};

}  // namespace Quenvar::SDK
