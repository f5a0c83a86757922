#pragma once
#include <memory>

#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK::BasicPool {

/// `TemplateToComponentFactory` over one stored template.
template <class T>
class SimpleComponentFactory final : public engine::inject::IFactory<T&> {
 public:
  /// Shares the template with whoever loaded it (templates are read-only).
  SimpleComponentFactory(engine::inject::Container& container,
                         std::shared_ptr<const engine::Template> template_)
      : _container(container), _template(std::move(template_)) {}

  /// The T of a new injected copy of the stored template at the origin,
  /// identity rotation, no parent; throws like `TemplateToComponentFactory`,
  /// and NullReferenceException when no template was given.
  T& Create() override {
    if (!_template) throw engine::NullReferenceException("SimpleComponentFactory has no template");
    return _container.InstantiateTemplateForComponent<T>(*_template, engine::Vector3(0.f),
                                                         engine::math::Identity(), nullptr);
  }

 private:
  engine::inject::Container& _container;
  std::shared_ptr<const engine::Template> _template;
};

}  // namespace Quenvar::SDK::BasicPool
