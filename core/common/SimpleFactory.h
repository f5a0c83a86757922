#pragma once
#include <memory>

#include "core/common/ISimpleFactory.h"
#include "core/common/TemplateToComponentFactory.h"
#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"

namespace Quenvar::SDK {

/// A template-to-component factory tied to one template.
template <class T>
class SimpleFactory final : public ISimpleFactory<T> {
 public:
  /// `factory` is not owned and must outlive this object.
  SimpleFactory(engine::inject::IFactory<T&, const engine::Template&>& factory,
                std::shared_ptr<const engine::Template> template_)
      : _factory(factory), _template(std::move(template_)) {}

  /// The factory's `Create` of the stored template; NullReferenceException
  /// when no template was given.
  T& Create() override {
    if (!_template) throw engine::NullReferenceException("SimpleFactory has no template");
    return _factory.Create(*_template);
  }

  /// Builds a `TemplateToComponentFactory<T>` over `container` and a
  /// `SimpleFactory<T>` over it and `template_` (both owned by the
  /// container), binds `ISimpleFactory<T>` to the latter and returns it.
  static SimpleFactory& Bind(engine::inject::Container& container,
                             std::shared_ptr<const engine::Template> template_) {
    auto& factory = container.Own(std::make_unique<BasicPool::TemplateToComponentFactory<T>>(container));
    return container.BindOwned<ISimpleFactory<T>>(
        std::make_unique<SimpleFactory>(factory, std::move(template_)));
  }

 private:
  engine::inject::IFactory<T&, const engine::Template&>& _factory;
  std::shared_ptr<const engine::Template> _template;
};

}  // namespace Quenvar::SDK
