#pragma once
#include "core/common/ISimpleGrid.h"
#include "engine/math/Math.h"

namespace Quenvar::SDK {

/// Builds a frame of template pieces around the set cells of a grid.
class IFrameBuilder {
 public:
  virtual ~IFrameBuilder() = default;
  /// `cellSize` is the world size of one cell.
  virtual void Build(const ISimpleGrid<bool>& grid, engine::Vector2 cellSize) = 0;
};

}  // namespace Quenvar::SDK
