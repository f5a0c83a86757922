#include "kit/layout/UIAdjustPosition.h"

#include <array>

namespace Quenvar::SDK {

namespace {

/// Bottom-left, top-left, top-right and bottom-right corners of `rt` in
/// the local space of `space`.
std::array<engine::Vector3, 4> CornersIn(const engine::RectTransform& rt, const engine::Transform& space) {
  engine::Rect r = rt.rect();
  std::array<engine::Vector3, 4> local = {
      engine::Vector3(r.min.x, r.min.y, 0), engine::Vector3(r.min.x, r.max.y, 0),
      engine::Vector3(r.max.x, r.max.y, 0), engine::Vector3(r.max.x, r.min.y, 0)};
  for (auto& c : local) c = space.InverseTransformPoint(rt.TransformPoint(c));
  return local;
}

}  // namespace

void UIAdjustPosition::LateUpdate() {
  engine::RectTransform& element = *uiElement;
  engine::RectTransform& parent = *parentRect;
  engine::Vector2 p = element.anchoredPosition();
  auto e = CornersIn(element, parent);
  auto q = CornersIn(parent, parent);
  if (e[0].x < q[0].x) p.x += q[0].x - e[0].x;
  if (e[0].y < q[0].y) p.y += q[0].y - e[0].y;
  // Measured before the first correction: an element wider than its parent
  // moves by the difference of its two overflows.
  if (e[2].x > q[2].x) p.x -= e[2].x - q[2].x;
  if (e[2].y > q[2].y) p.y -= e[2].y - q[2].y;
  element.setAnchoredPosition(p);
}

}  // namespace Quenvar::SDK
