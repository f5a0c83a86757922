#pragma once
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"

namespace engine::inject {

/// A scene component that makes bindings when its scene starts, before any
/// component of the scene is injected. Installers run in hierarchy order.
class MonoInstaller : public Component {
 public:
  virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::inject
