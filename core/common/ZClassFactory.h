#pragma once
#include <memory>

#include "core/common/IZClassFactory.h"
#include "engine/inject/Container.h"

namespace Quenvar::SDK {

/// Builds plain objects of class T through the container: constructor
/// arguments from `T::Inject`, then `Construct` when T has one.
template <class T>
class ZClassFactory final : public IZClassFactory<T> {
 public:
  using Inject = engine::inject::Ctor<engine::inject::Container&>;
  explicit ZClassFactory(engine::inject::Container& container) : _container(container) {}

  /// A new T; throws the container's InvalidOperationException when a
  /// dependency is unbound.
  std::unique_ptr<T> Create() override { return _container.Instantiate<T>(); }

 private:
  engine::inject::Container& _container;
};

}  // namespace Quenvar::SDK
