#pragma once
#include "engine/rx/Disposable.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// Ties a subscription to a component's object: it ends when the object is
/// destroyed (not when it is deactivated). Returns the subscription.
inline const rx::Disposable& AddTo(const rx::Disposable& subscription, Component& owner) {
  owner.gameObject().OnDestroyed([subscription] { subscription.Dispose(); });
  return subscription;
}

}  // namespace engine
