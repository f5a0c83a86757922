#pragma once
#include "engine/rx/Observable.h"
#include "kit/input/ControlPickUpData.h"

namespace Quenvar::Game::Controls {

/// Picks a component of type T under a press.
template <class T>
class IControlPickUp {
 public:
  virtual ~IControlPickUp() = default;
  /// The pick reports, replayed to a new subscriber ({null, false} at first).
  virtual engine::rx::Observable<ControlPickUpData<T>> Observable() = 0;
};

}  // namespace Quenvar::Game::Controls
