#pragma once
#include <optional>
#include <span>
#include <utility>

#include "engine/Exceptions.h"

namespace Quenvar::SDK {

/// A maybe-value that is also a sequence of zero or one element, so callers
/// can test it, read it or iterate it. Immutable once built.
template <class T>
class Option {
 public:
  /// A new option holding value.
  static Option Some(T value) { return Option(std::optional<T>(std::move(value))); }
  /// A new empty option (every call gives its own).
  static Option None() { return Option(std::nullopt); }

  /// True when the option holds no element.
  bool IsEmpty() const { return !_content.has_value(); }

  /// The held element; throws engine::IndexOutOfRangeException on an empty option.
  const T& Value() const {
    if (!_content) throw engine::IndexOutOfRangeException("Option has no value");
    return *_content;
  }

  /// The zero or one element, read-only.
  std::span<const T> Content() const {
    return _content ? std::span<const T>(&*_content, 1) : std::span<const T>();
  }

  /// Iteration yields the zero or one element.
  auto begin() const { return Content().begin(); }
  auto end() const { return Content().end(); }

 private:
  explicit Option(std::optional<T> content) : _content(std::move(content)) {}

  std::optional<T> _content;
};

}  // namespace Quenvar::SDK
