#pragma once
#include "engine/math/Math.h"
#include "kit/input/Path.h"

namespace Quenvar::Game {

/// The stroke being drawn, with the values of the drawing zone under it;
/// published after every change of the stroke. A null `Path` is empty.
struct DrawingPath {
  ::Quenvar::Game::Path* Path = nullptr;  ///< the one shared path, read live
  float Mult = 0;        ///< push-mass multiplier of the zone
  float Cost = 0;        ///< wall material per world unit of wall length
  engine::Color Color{0, 0, 0, 0};

  DrawingPath() = default;
  DrawingPath(::Quenvar::Game::Path* path, float mult, float cost, engine::Color color)
      : Path(path), Mult(mult), Cost(cost), Color(color) {}
  static DrawingPath Empty() { return {nullptr, 0, 1, engine::Color(0, 0, 0, 1)}; }
};

}  // namespace Quenvar::Game
