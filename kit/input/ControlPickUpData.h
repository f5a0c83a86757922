#pragma once
#include "engine/scene/Handle.h"

namespace Quenvar::Game::Controls {

/// What lies under the finger: the picked component (null when none, or
/// once it is destroyed) and whether it is held.
template <class T>
struct ControlPickUpData {
  engine::Handle<T> Component;
  bool IsPicked = false;
};

}  // namespace Quenvar::Game::Controls
