#pragma once
#include <algorithm>
#include <cstdint>

namespace Quenvar::SDK {

/// A moves counter message; `isActive` false is the empty value.
struct MoveSignal {
  bool isActive = false;
  std::int32_t MoveLeft = 0;  ///< never negative

  MoveSignal() = default;
  MoveSignal(bool active, std::int32_t totalMoves) : isActive(active), MoveLeft(std::max(totalMoves, 0)) {}

  static MoveSignal Empty() { return {}; }
  bool IsOutOfMoves() const { return isActive && MoveLeft <= 0; }
  /// The same message with `quantity` fewer moves, never below 0.
  MoveSignal Decrease(std::int32_t quantity) const {
    std::int64_t left = static_cast<std::int64_t>(MoveLeft) - quantity;
    return {isActive, static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, INT32_MAX))};
  }
  friend bool operator==(const MoveSignal&, const MoveSignal&) = default;
};

}  // namespace Quenvar::SDK
