#pragma once
#include <utility>

namespace Quenvar::SDK {

/// Operations on hash sets.
class HashSetExtensions {
 public:
  HashSetExtensions() = delete;

  /// Adds every element of `range`; elements already in the set are ignored.
  template <class Set, class Range>
  static void AddRange(Set& hashSet, const Range& range) {
    for (const auto& item : range) hashSet.insert(item);
  }
};

}  // namespace Quenvar::SDK
