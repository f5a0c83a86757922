#include "services/devtools/DebugButtonGrid.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace Quenvar::SDK {

void DebugButtonGrid::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "columns", columns, 1, 64);
  engine::Field(v, "cellSize", cellSize);
  engine::Field(v, "spacing", spacing);
}

void DebugButtonGrid::LateUpdate() {
  const int perRow = std::max(columns, 1);
  int index = 0;
  for (engine::Transform* child : gameObject().transform().children()) {
    if (!child->gameObject().activeSelf()) continue;
    auto* rect = dynamic_cast<engine::RectTransform*>(child);
    if (!rect) continue;
    const int row = index / perRow;
    const int column = index % perRow;
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->sizeDelta = cellSize;
    rect->setAnchoredPosition(
        {spacing.x + column * (cellSize.x + spacing.x), -(spacing.y + row * (cellSize.y + spacing.y))});
    ++index;
  }
}

}  // namespace Quenvar::SDK
