#pragma once
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/common/PCGHash.h"

namespace Quenvar::SDK {

/// A partial shuffle from the front, driven by a seeded generator, so the
/// same seed gives the same order.
class CollectionShuffle {
 public:
  CollectionShuffle() = delete;

  /// Swaps each of the first k positions, in order, with a position drawn
  /// from itself to the end (the last position draws nothing); k is
  /// `shuffleAmount` clamped to [0, 1] times the count, truncated. An
  /// amount of 0 (or NaN) leaves the list and `rng` untouched.
  template <class T>
  static void Shuffle(std::vector<T>& list, float shuffleAmount, PCGHash& rng) {
    const int n = static_cast<int>(list.size());
    if (!(shuffleAmount > 0.f)) return;  // NaN included: no draw
    const int k = std::min(static_cast<int>(std::min(shuffleAmount, 1.f) * static_cast<float>(n)), n);
    for (int i = 0; i < k; ++i) {
      const int j = rng.Range(i, n - 1);
      using std::swap;
      swap(list[static_cast<std::size_t>(i)], list[static_cast<std::size_t>(j)]);
    }
  }
};

}  // namespace Quenvar::SDK
