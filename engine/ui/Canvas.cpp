/*
 * Sizes the root rectangle so that the reference height always fills the screen, while the width
 * follows the screen's aspect ratio.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

float Canvas::scaleFactor() const {
  float h = referenceResolution.y > 0 ? referenceResolution.y : 1920.f;
  return static_cast<float>(Screen::height()) / h;
}

void Canvas::Fit() {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt) return;
  float s = scaleFactor();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  // A 1080 × 2400 screen with reference height 1920 gives s = 1.25 and a size of 864 × 1920.
  rt->sizeDelta = {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
  rt->setLocalPosition({0, 0, 0});
}

}  // namespace engine::ui
