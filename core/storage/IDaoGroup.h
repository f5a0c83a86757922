#pragma once

namespace Quenvar::SDK {

/// A family of typed values T under "{root}.{key}" for typed keys K, with one default for the group.
template <class T, class K>
class IDaoGroup {
 public:
  virtual ~IDaoGroup() = default;
  /// The value under key, or the group's default.
  virtual T Get(const K& key) = 0;
  /// Stores data under key.
  virtual void Set(const K& key, const T& data) = 0;
};

}  // namespace Quenvar::SDK
