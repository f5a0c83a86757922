#pragma once
#include <array>

#include "engine/math/Math.h"

namespace Quenvar::SDK {

/// Offsets to the neighbours of a grid cell.
class NeighbourConst {
 public:
  NeighbourConst() = delete;

  /// The eight neighbours, the four diagonals first.
  static inline const std::array<engine::Vector2Int, 8> Full{
      engine::Vector2Int(1, 1),  engine::Vector2Int(-1, -1), engine::Vector2Int(1, -1),
      engine::Vector2Int(-1, 1), engine::Vector2Int(0, 1),   engine::Vector2Int(1, 0),
      engine::Vector2Int(-1, 0), engine::Vector2Int(0, -1)};
  /// The four side neighbours.
  static inline const std::array<engine::Vector2Int, 4> Strait{
      engine::Vector2Int(0, 1), engine::Vector2Int(0, -1), engine::Vector2Int(1, 0),
      engine::Vector2Int(-1, 0)};
};

}  // namespace Quenvar::SDK
