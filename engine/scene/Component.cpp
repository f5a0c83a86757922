#include "engine/scene/Component.h"

#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return go_->transform(); }

void Component::setEnabled(bool value) {
  if (enabled_ == value) return;
  enabled_ = value;
  if (go_ && IsAlive()) go_->SyncLifecycle();
}

bool Component::isActiveAndEnabled() const {
  return IsAlive() && enabled_ && go_ && go_->activeInHierarchy() && enableDelivered_;
}

}  // namespace engine
