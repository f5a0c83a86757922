#pragma once
#include "engine/math/Math.h"

namespace engine {

/// Answers whether a screen point lies over an interface element that takes
/// pointer input. The UI toolkit implements it and registers it on the
/// `InputSystem`.
class IPointerOverUI {
 public:
  virtual ~IPointerOverUI() = default;
  /// `screen` in pixels, (0, 0) bottom left, y up. Called on the main thread
  /// while input reports are delivered.
  virtual bool IsPointerOverUI(Vector2 screen) const = 0;
};

}  // namespace engine
