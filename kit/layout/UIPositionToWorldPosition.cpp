#include "kit/layout/UIPositionToWorldPosition.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace Quenvar::SDK {

engine::Vector3 UIPositionToWorldPosition::GetWorldPosition(engine::Vector3 uiPosition) {
  return _camera.WorldToViewportPoint(_camera.ScreenToWorldPoint(uiPosition));
}

engine::Vector2 UIPositionToWorldPosition::WorldPositionToScreenSpaceCameraPosition(
    const engine::Camera& worldCamera, const engine::ui::Canvas& canvas, engine::Vector3 position) {
  engine::Vector3 viewport = worldCamera.WorldToViewportPoint(position);
  const engine::Camera& canvasCamera = *canvas.worldCamera;
  engine::Vector2 screen(viewport.x * static_cast<float>(engine::Screen::width()),
                         viewport.y * static_cast<float>(engine::Screen::height()));
  engine::Vector3 p = canvasCamera.ScreenPointToRay(screen).GetPoint(canvas.planeDistance);
  return {p.x, p.y};
}

}  // namespace Quenvar::SDK
