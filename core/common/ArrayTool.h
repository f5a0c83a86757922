#pragma once
#include <algorithm>
#include <span>
#include <utility>
#include <vector>

#include "engine/Exceptions.h"

namespace Quenvar::Sdk::Tools {

/// Array helpers for level-indexed content.
class ArrayTool {
 public:
  ArrayTool() = default;

  /// The element for a 1-based `level`: inside the array the element at
  /// `level` − 1, past its end the element at `level` mod length (so three
  /// elements give, for levels 1 to 7, the indexes 0, 1, 2, 1, 2, 0, 1).
  /// Throws IndexOutOfRangeException for a level below 1 or an empty array.
  template <class T>
  static T GetFromCircularIndex(std::span<const T> array, int level) {
    if (level < 1) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    const auto length = array.size();
    if (length == 0) throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
    const auto index = static_cast<std::size_t>(level - 1);
    return index < length ? array[index] : array[static_cast<std::size_t>(level) % length];
  }
  template <class T>
  static T GetFromCircularIndex(const std::vector<T>& array, int level) {
    return GetFromCircularIndex(std::span<const T>(array), level);
  }

  /// As above inside the array; past its end, loops over the last
  /// (length − `restartOffset`) elements only (the whole array when that
  /// tail is empty), so the first levels are played once.
  template <class T>
  static T GetFromCircularIndex(std::span<const T> array, int level, int restartOffset) {
    if (level >= 1 && static_cast<std::size_t>(level - 1) < array.size())
      return array[static_cast<std::size_t>(level - 1)];
    const auto skip = static_cast<std::size_t>(std::clamp(restartOffset, 0, static_cast<int>(array.size())));
    std::span<const T> tail = array.subspan(skip);
    return GetFromCircularIndex(tail.empty() ? array : tail, level);
  }
  template <class T>
  static T GetFromCircularIndex(const std::vector<T>& array, int level, int restartOffset) {
    return GetFromCircularIndex(std::span<const T>(array), level, restartOffset);
  }

  /// Fisher-Yates from the back: for m = length down to 2, swaps the element
  /// at m − 1 with the one at `random(m)`, which must draw an integer in
  /// [0, m); a draw outside throws IndexOutOfRangeException.
  template <class Random, class T>
  static void Shuffle(Random&& random, std::vector<T>& array) {
    for (auto m = array.size(); m >= 2; --m) {
      const int j = static_cast<int>(random(static_cast<int>(m)));
      if (j < 0 || static_cast<std::size_t>(j) >= m)
        throw engine::IndexOutOfRangeException("Index was outside the bounds of the array.");
      using std::swap;
      swap(array[m - 1], array[static_cast<std::size_t>(j)]);
    }
  }
};

}  // namespace Quenvar::Sdk::Tools
