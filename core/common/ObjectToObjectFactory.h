#pragma once
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace Quenvar::SDK::BasicPool {

/// The template factory: every `Create` copies a template through the
/// container, so each component of the copy has its services (its
/// `Construct` ran) before the copy is first active. Holds no state besides
/// the container, which outlives it.
class ObjectToObjectFactory final
    : public engine::inject::IFactory<engine::GameObject&, const engine::Template&> {
 public:
  using Inject = engine::inject::Ctor<engine::inject::Container&>;
  explicit ObjectToObjectFactory(engine::inject::Container& container) : _container(container) {}

  /// A new injected copy of `template_` in the active scene, at the world
  /// origin with the identity rotation and no parent, whatever the
  /// template's own pose; the caller owns it.
  engine::GameObject& Create(const engine::Template& template_) override;

 private:
  engine::inject::Container& _container;
};

}  // namespace Quenvar::SDK::BasicPool
