#pragma once
#include <vector>

#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine::ui {

/// A screen-space canvas: the root of a UI tree. Its RectTransform covers the
/// screen in canvas units, scaled from `referenceResolution` so that the
/// height matches; one canvas unit is `scaleFactor()` pixels.
class Canvas : public Component {
 public:
  Vector2 referenceResolution{1080, 1920};
  /// Canvases draw in this order (higher on top).
  int sortingOrder = 0;
  /// The camera of a canvas placed in front of a camera, and its distance
  /// along that camera's rays, for code converting to such a canvas's
  /// plane. The renderer ignores both: every canvas draws as an overlay.
  Handle<Camera> worldCamera;
  float planeDistance = 100;

  void Visit(FieldVisitor& v) override {
    Field(v, "referenceResolution", referenceResolution);
    Field(v, "sortingOrder", sortingOrder);
    Field(v, "worldCamera", worldCamera);
    Field(v, "planeDistance", planeDistance);
    // Laid out from the moment it is loaded: components below it record
    // their places when they are injected, before any Awake.
    if (v.IsLoading()) Fit();
  }
  void Awake() override { Fit(); }
  void LateUpdate() override { Fit(); }
  void OnEnable() override;
  void OnDisable() override;

  /// Every canvas active and enabled, in the order they were enabled: the
  /// UI finds its canvases here rather than by walking every object.
  static const std::vector<Canvas*>& enabled() { return enabled_; }

  /// Pixels per canvas unit for the current screen.
  float scaleFactor() const;
  /// Screen pixels → canvas units.
  Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }
  /// Places the root rectangle over the whole screen.
  void Fit();

 private:
  static inline std::vector<Canvas*> enabled_;
};

}  // namespace engine::ui
