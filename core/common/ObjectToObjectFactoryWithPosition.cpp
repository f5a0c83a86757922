/*
 * Copies a template through the injection container at the caller's position.
 */
#include "core/common/ObjectToObjectFactoryWithPosition.h"

#include "engine/scene/GameObject.h"

namespace Quenvar::SDK::BasicPool {

engine::GameObject& ObjectToObjectFactoryWithPosition::Create(engine::Vector3 position,
                                                              const engine::Template& template_) {
  // With a null parent, `position` is a world position.
  return _container.InstantiateTemplate(template_, position, engine::math::Identity(), nullptr);
}

}  // namespace Quenvar::SDK::BasicPool
