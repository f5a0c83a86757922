#pragma once
#include "engine/math/Math.h"
#include "kit/input/QvTouchPhase.h"

namespace Quenvar::SDK {

/// One touch sample of the game's touch stream.
struct QvTouchState {
  QvTouchPhase Phase = QvTouchPhase::Start;
  /// Screen pixels, (0, 0) bottom left, y up.
  engine::Vector2 Position{0, 0};
  /// The press that began this stroke was over an interface element.
  bool IsTouchUI = false;

  QvTouchState() = default;
  QvTouchState(QvTouchPhase phase, engine::Vector2 position, bool isTouchUI)
      : Phase(phase), Position(position), IsTouchUI(isTouchUI) {}
  friend bool operator==(const QvTouchState&, const QvTouchState&) = default;
};

}  // namespace Quenvar::SDK
