#pragma once
#include <memory>

#include "core/common/ISimpleSpawner.h"
#include "engine/assets/Template.h"
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"

namespace Quenvar::SDK {

/// A template and the template-to-component factory that copies it.
template <class T>
class SimpleSpawner final : public ISimpleSpawner<T> {
 public:
  /// `factory` is not owned and must outlive this object.
  SimpleSpawner(std::shared_ptr<const engine::Template> template_,
                engine::inject::IFactory<T&, const engine::Template&>& factory)
      : _template(std::move(template_)), _factory(factory) {}

  /// The factory's `Create` of the stored template; NullReferenceException
  /// when no template was given.
  T& Create() override {
    if (!_template) throw engine::NullReferenceException("SimpleSpawner has no template");
    return _factory.Create(*_template);
  }

  /// Binds `ISimpleSpawner<T>` to a new `SimpleSpawner<T>` over the two,
  /// owned by the container.
  static void Bind(engine::inject::Container& container, std::shared_ptr<const engine::Template> template_,
                   engine::inject::IFactory<T&, const engine::Template&>& factory) {
    container.BindOwned<ISimpleSpawner<T>>(std::make_unique<SimpleSpawner>(std::move(template_), factory));
  }

 private:
  std::shared_ptr<const engine::Template> _template;
  engine::inject::IFactory<T&, const engine::Template&>& _factory;
};

}  // namespace Quenvar::SDK
