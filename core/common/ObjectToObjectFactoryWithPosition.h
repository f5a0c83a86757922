#pragma once
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"
#include "engine/math/Math.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace Quenvar::SDK::BasicPool {

/// The template factory with a placement: like `ObjectToObjectFactory`, at a
/// given world position.
class ObjectToObjectFactoryWithPosition final
    : public engine::inject::IFactory<engine::GameObject&, engine::Vector3, const engine::Template&> {
 public:
  using Inject = engine::inject::Ctor<engine::inject::Container&>;
  explicit ObjectToObjectFactoryWithPosition(engine::inject::Container& container) : _container(container) {}

  /// A new injected copy of `template_` at `position` with the identity
  /// rotation and no parent; the caller owns it.
  engine::GameObject& Create(engine::Vector3 position, const engine::Template& template_) override;

 private:
  engine::inject::Container& _container;
};

}  // namespace Quenvar::SDK::BasicPool
