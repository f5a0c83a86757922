/*
 * Copies a template through the injection container at a fixed pose.
 */
#include "core/common/ObjectToObjectFactory.h"

#include "engine/scene/GameObject.h"

namespace Quenvar::SDK::BasicPool {

engine::GameObject& ObjectToObjectFactory::Create(const engine::Template& template_) {
  // The null last argument means no parent.
  return _container.InstantiateTemplate(template_, engine::Vector3(0.f), engine::math::Identity(), nullptr);
}

}  // namespace Quenvar::SDK::BasicPool
