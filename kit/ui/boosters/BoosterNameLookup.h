#pragma once
#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "kit/ui/boosters/IBoosterState.h"

namespace Quenvar::Game {

/// The first IBoosterNameAccess on the component's object or its parents,
/// inactive ones included; NullReferenceException without one.
inline IBoosterNameAccess& FindBoosterName(const engine::Component& c) {
  if (auto* access = c.GetComponentInParent<IBoosterNameAccess>(true)) return *access;
  throw engine::NullReferenceException(c.gameObject().name() +
                                       ": no booster name on this object or its parents");
}

}  // namespace Quenvar::Game
