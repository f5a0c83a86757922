#pragma once
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Handle.h"
#include "engine/ui/PointerEvents.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Canvas;
class Graphic;

/// Routes pointer presses and releases to the UI: the topmost raycast
/// target under the pointer, then the nearest handler on it or above it.
/// One per runtime; the input layer calls it with screen pixels.
class EventSystem {
 public:
  static EventSystem& Current();

  /// Whether a raycast target of an active canvas lies under the screen point.
  bool IsPointerOverUI(Vector2 screen) const;
  /// The topmost raycast target under the point, or null.
  GameObject* Raycast(Vector2 screen) const;

  void PointerDown(int pointerId, Vector2 screen);
  void PointerUp(int pointerId, Vector2 screen);
  /// Forgets every press (a new scene, a cancelled touch).
  void Reset() { presses_.clear(); }

  /// Graphics of every active canvas in draw order (back to front).
  static std::vector<Graphic*> GraphicsInDrawOrder();
  /// The same into `out` (its storage reused, so a steady frame allocates
  /// nothing) and, when asked, each graphic's alpha, the product of the
  /// enabled canvas groups on its object and above, into `alphas`: found
  /// once a frame on the way down the tree, not by walking up from each.
  static void GraphicsInDrawOrder(std::vector<Graphic*>& out, std::vector<float>* alphas = nullptr);

 private:
  struct Press {
    int pointerId;
    Handle<GameObject> downHandler;
    Handle<GameObject> clickHandler;
  };
  std::vector<Press> presses_;
};

}  // namespace engine::ui
