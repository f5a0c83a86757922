/*
 * Sizes a root rectangle to the screen in canvas units and keeps the shared list of enabled
 * canvases.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"

namespace engine::ui {

float Canvas::scaleFactor() const {
  // With a reference height of 1920, a 960-pixel-high screen gives 0.5; a height of zero or less
  // falls back to 1920.
  float h = referenceResolution.y > 0 ? referenceResolution.y : 1920.f;
  return static_cast<float>(Screen::height()) / h;
}

void Canvas::OnEnable() {
  if (std::find(enabled_.begin(), enabled_.end(), this) == enabled_.end()) enabled_.push_back(this);
}

void Canvas::OnDisable() { std::erase(enabled_, this); }

void Canvas::Fit() {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt) return;
  float s = scaleFactor();
  rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
  rt->sizeDelta = {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
  rt->setLocalPosition({0, 0, 0});
}

}  // namespace engine::ui
