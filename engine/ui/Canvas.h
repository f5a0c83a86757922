#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine::ui {

/// A screen-space canvas: the root of a UI tree. Its RectTransform covers the
/// screen in canvas units, scaled from `referenceResolution` so that the
/// height matches; one canvas unit is `scaleFactor()` pixels.
class Canvas : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  /// Canvases draw in this order (higher on top).
  int sortingOrder = 0;

  void Visit(FieldVisitor& v) override {
    Field(v, "referenceResolution", referenceResolution);
    Field(v, "sortingOrder", sortingOrder);
    // Laid out from the moment it is loaded: components below it record
    // their places when they are injected, before any Awake.
    if (v.IsLoading()) Fit();
  }
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }

  /// Pixels per canvas unit for the current screen.
  float scaleFactor() const;
  /// Screen pixels → canvas units.
  Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }
  /// Places the root rectangle over the whole screen.
  void Fit();
};

}  // namespace engine::ui
