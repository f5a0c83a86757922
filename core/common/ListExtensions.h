#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/math/Math.h"

namespace Quenvar::SDK {

/// Operations on lists that the standard containers do not offer.
class ListExtensions {
 public:
  ListExtensions() = delete;

  /// Appends `element` `count` times; nothing for a count of 0 or less.
  template <class T>
  static void AddMultiple(std::vector<T>& list, const T& element, int count) {
    if (count <= 0) return;
    list.insert(list.end(), static_cast<std::size_t>(count), element);
  }

  /// Removes the element at `removeAt` in constant time by moving the last
  /// element into its place (order is not kept). Throws
  /// engine::IndexOutOfRangeException when `removeAt` is outside the list.
  template <class T>
  static void SwapRemove(std::vector<T>& list, int removeAt) {
    if (removeAt < 0 || static_cast<std::size_t>(removeAt) >= list.size())
      throw engine::IndexOutOfRangeException("index " + std::to_string(removeAt) + " is outside a list of " +
                                             std::to_string(list.size()));
    const std::size_t last = list.size() - 1;
    if (static_cast<std::size_t>(removeAt) != last)
      list[static_cast<std::size_t>(removeAt)] = std::move(list[last]);
    list.pop_back();
  }

  /// The mean of the points, summed in order in single precision. An empty
  /// list gives not-a-number components.
  static engine::Vector3 CenterPoint(std::span<const engine::Vector3> list);
};

}  // namespace Quenvar::SDK
