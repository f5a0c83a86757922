#pragma once
#include "engine/inject/Container.h"
#include "engine/inject/IFactory.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK::BasicPool {

/// Copies a template through the container and hands out the copy's
/// component T (the pools' factory).
template <class T>
class TemplateToComponentFactory final : public engine::inject::IFactory<T&, const engine::Template&> {
 public:
  using Inject = engine::inject::Ctor<engine::inject::Container&>;
  explicit TemplateToComponentFactory(engine::inject::Container& container) : _container(container) {}

  /// The T of a new injected copy at the origin, identity rotation, no
  /// parent. A template without a T throws the container's
  /// InvalidOperationException and leaves no copy behind.
  T& Create(const engine::Template& template_) override {
    return _container.InstantiateTemplateForComponent<T>(template_, engine::Vector3(0.f),
                                                         engine::math::Identity(), nullptr);
  }

 private:
  engine::inject::Container& _container;
};

}  // namespace Quenvar::SDK::BasicPool
