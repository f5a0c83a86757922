/*
 * Copies an effect template through the container and returns the copy's controller, adding one
 * when it has none.
 */
#include "kit/effects/ParticlesControllerFactory.h"

#include "engine/scene/GameObject.h"
#include "kit/effects/ParticleController.h"

namespace Quenvar::SDK {

ParticleController& ParticlesControllerFactory::Create(const engine::Template& template_) {
  engine::GameObject& copy =
      _container.InstantiateTemplate(template_, engine::Vector3(0.f), engine::math::Identity(), nullptr);
  // The controller found may sit on a child; a new one goes on the root.
  if (auto* controller = copy.GetComponentInChildren<ParticleController>(true)) return *controller;
  return _container.InstantiateComponent<ParticleController>(copy);
}

}  // namespace Quenvar::SDK
