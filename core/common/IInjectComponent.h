#pragma once
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

/// Adds injected components to existing scene objects. `Add<T>` is a
/// template over one virtual hook, since a virtual call cannot be a template.
class IInjectComponent {
 public:
  /// Adds `T` to an object through an injector, returning it.
  using Adder = engine::Component& (*)(engine::inject::Container&, engine::GameObject&);

  virtual ~IInjectComponent() = default;

  /// A new component T on `object`, injected (its `Construct` ran) before
  /// its Awake and OnEnable.
  template <class T>
  T& Add(engine::GameObject& object) {
    return static_cast<T&>(AddComponent(object, &AddWith<T>));
  }

  /// The hook behind `Add`: runs `adder` with the implementation's container.
  virtual engine::Component& AddComponent(engine::GameObject& object, Adder adder) = 0;

 private:
  template <class T>
  static engine::Component& AddWith(engine::inject::Container& container, engine::GameObject& object) {
    return container.InstantiateComponent<T>(object);
  }
};

}  // namespace Quenvar::SDK
