#pragma once
#include "core/common/IInjectComponent.h"
#include "engine/inject/Container.h"

namespace Quenvar::SDK {

/// `IInjectComponent` over one container.
class InjectComponent final : public IInjectComponent {
 public:
  using Inject = engine::inject::Ctor<engine::inject::Container&>;
  explicit InjectComponent(engine::inject::Container& container) : _container(container) {}

  engine::Component& AddComponent(engine::GameObject& object, Adder adder) override {
    return adder(_container, object);
  }

 private:
  engine::inject::Container& _container;
};

}  // namespace Quenvar::SDK
