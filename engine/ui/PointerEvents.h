#pragma once
#include "engine/math/Math.h"
#include "engine/scene/Handle.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

/// What a pointer handler is told.
struct PointerEventData {
  Vector2 position;  ///< screen pixels, (0, 0) bottom left
  int pointerId = -1;  ///< finger number, -1 for the mouse
  Handle<GameObject> pressed;  ///< the object the press went to
};

/// Components on a UI object (or an ancestor of the one hit) that want
/// pointer calls implement these.
class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEventData& e) = 0;
};
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEventData& e) = 0;
};
/// Released over the same object it was pressed on.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEventData& e) = 0;
};

}  // namespace engine::ui
