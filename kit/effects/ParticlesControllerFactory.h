#pragma once
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"

namespace engine {
class Template;
}

namespace Quenvar::SDK {

class ParticleController;

/// Makes effect instances for the particle pools: an injected copy of the
/// template at the origin, identity rotation, no parent, whose
/// `ParticleController` (on its root, else the first below it) it returns,
/// adding one to the root when the template has none.
class ParticlesControllerFactory final
    : public engine::inject::IFactory<ParticleController&, const engine::Template&> {
 public:
  using Inject = engine::inject::Ctor<engine::inject::Container&>;
  explicit ParticlesControllerFactory(engine::inject::Container& container) : _container(container) {}

  ParticleController& Create(const engine::Template& template_) override;

 private:
  engine::inject::Container& _container;
};

}  // namespace Quenvar::SDK
