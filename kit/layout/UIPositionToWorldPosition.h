#pragma once
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine::ui {
class Canvas;
}

namespace Quenvar::SDK {

/// Converts a position of the interface into the camera's space.
class IUIPositionToWorldPosition {
 public:
  virtual ~IUIPositionToWorldPosition() = default;
  virtual engine::Vector3 GetWorldPosition(engine::Vector3 uiPosition) = 0;
};

/// Conversions between the interface and a camera.
class UIPositionToWorldPosition final : public IUIPositionToWorldPosition {
 public:
  /// `plan` is kept for callers that place things on it; the conversions
  /// do not read it.
  UIPositionToWorldPosition(engine::Camera& camera, engine::RectTransform* plan)
      : _camera(camera), _plan(plan) {}

  /// The 0-to-1 viewport position of screen point `uiPosition` (pixels),
  /// its depth kept.
  engine::Vector3 GetWorldPosition(engine::Vector3 uiPosition) override;

  /// The point of `canvas`'s plane (at its `planeDistance` along the rays of
  /// its `worldCamera`) that shows what `worldCamera` sees at `position`:
  /// its x and y. Throws NullReferenceException when the canvas has no camera.
  static engine::Vector2 WorldPositionToScreenSpaceCameraPosition(const engine::Camera& worldCamera,
                                                                  const engine::ui::Canvas& canvas,
                                                                  engine::Vector3 position);

 private:
  engine::Camera& _camera;
  engine::Handle<engine::RectTransform> _plan;
};

}  // namespace Quenvar::SDK
