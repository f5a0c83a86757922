#pragma once
#include <cstdint>

namespace Quenvar::SDK::BasicPool {

/// How much of a basic pool is taken out.
struct BasicPoolState {
  /// The pool size.
  std::int32_t capacity = 0;
  /// Items currently taken out.
  std::int32_t use = 0;

  /// Nothing is taken out.
  bool IsFull() const { return use == 0; }
  BasicPoolState IncUse(std::int32_t inc) const { return {capacity, use + inc}; }
  BasicPoolState SetUse(std::int32_t newLeft) const { return {capacity, newLeft}; }
  friend bool operator==(const BasicPoolState&, const BasicPoolState&) = default;
};

}  // namespace Quenvar::SDK::BasicPool
