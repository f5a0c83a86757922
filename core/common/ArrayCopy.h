#pragma once
#include <span>
#include <type_traits>
#include <vector>

namespace Quenvar::SDK {

/// Copy-on-write array operations: the source is never changed.
class ArrayCopy {
 public:
  ArrayCopy() = delete;

  /// A new array: the elements of `source` followed by `element`. An empty
  /// (missing) source gives a one-element array.
  template <class T>
  static std::vector<T> Append(std::span<const T> source, T element) {
    std::vector<T> out;
    out.reserve(source.size() + 1);
    out.assign(source.begin(), source.end());
    out.push_back(std::move(element));
    return out;
  }
  template <class T>
  static std::vector<T> Append(const std::vector<T>& source, T element) {
    return Append(std::span<const T>(source), std::move(element));
  }

  /// A new array of the same length holding `callback` of each element, in order.
  template <class T, class F>
  static auto Change(std::span<const T> source, F&& callback) {
    std::vector<std::decay_t<std::invoke_result_t<F&, const T&>>> out;
    out.reserve(source.size());
    for (const T& item : source) out.push_back(callback(item));
    return out;
  }
  template <class T, class F>
  static auto Change(const std::vector<T>& source, F&& callback) {
    return Change(std::span<const T>(source), std::forward<F>(callback));
  }
};

}  // namespace Quenvar::SDK
