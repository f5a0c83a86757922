#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace Quenvar::SDK {

/// Lays out the debug console's added buttons: the active children of its
/// rectangle in rows from the top left, `columns` per row, each child sized
/// to `cellSize` (canvas units) with `spacing` between cells. Runs every
/// LateUpdate, so a button added during a frame is placed before it draws.
class DebugButtonGrid : public engine::Component {
 public:
  int columns = 4;
  engine::Vector2 cellSize{240, 120};
  engine::Vector2 spacing{16, 16};

  void Visit(engine::FieldVisitor& v) override;
  void LateUpdate() override;
};

}  // namespace Quenvar::SDK
