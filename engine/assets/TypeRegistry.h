#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

namespace engine {

/// One component class that another needs on the same object.
struct RequiredComponent {
  std::type_index type = typeid(void);
  /// Whether the object holds a live component of that class (or one derived from it).
  bool (*present)(const GameObject&) = nullptr;
};

namespace detail {
template <class T>
concept DeclaresRequirements = requires { typename T::RequiredComponents; };
template <class... Ts>
std::vector<RequiredComponent> RequirementsOf(Requires<Ts...>*) {
  return {RequiredComponent{typeid(Ts), [](const GameObject& go) { return go.GetComponent<Ts>() != nullptr; }}...};
}
}  // namespace detail

/// What the loaders know of one component class: its file name, how to add
/// it to an object (held, not yet injected) and its event methods.
struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  std::function<Component&(GameObject&)> add;
  std::unordered_map<std::string, std::function<void(Component&)>> methods;
  /// The components it needs on its own object (its `RequiredComponents`).
  std::vector<RequiredComponent> required;
  /// Whether an object holds at most one: a class that needs others on its
  /// object plays one role there, and the code finding one it needs takes
  /// the first, so a second would be dead weight or a fault.
  bool single = false;

  /// Registers a no-argument method that editor events can call.
  template <class T>
  ComponentType& Method(const std::string& methodName, void (T::*m)()) {
    methods[methodName] = [m](Component& c) { (static_cast<T&>(c).*m)(); };
    return *this;
  }
};

/// Names of the component and asset classes that data files may use.
class TypeRegistry {
 public:
  template <class T>
  ComponentType& RegisterComponent(const std::string& name) {
    static_assert(std::is_base_of_v<Component, T>);
    ComponentType& t = components_[name];
    t.name = name;
    t.type = typeid(T);
    t.add = [](GameObject& go) -> Component& {
      auto c = std::make_unique<T>();
      T& ref = *c;
      go.Attach(std::move(c), typeid(T), &GameObject::InjectorFor<T>, false);
      return ref;
    };
    if constexpr (detail::DeclaresRequirements<T>) {
      t.required = detail::RequirementsOf(static_cast<typename T::RequiredComponents*>(nullptr));
      t.single = true;
      for (const RequiredComponent& r : t.required) requiredTypes_.insert(r.type);
    }
    byType_[typeid(T)] = &t;
    return t;
  }
  template <class T>
  void RegisterAsset(const std::string& name) {
    static_assert(std::is_base_of_v<Asset, T>);
    assets_[name] = [] { return std::make_shared<T>(); };
  }

  const ComponentType* FindComponent(const std::string& name) const {
    auto it = components_.find(name);
    return it == components_.end() ? nullptr : &it->second;
  }
  const ComponentType* FindComponent(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
  }
  /// Whether an object may hold at most one component of this class: it
  /// needs others (ComponentType::single) or another class needs it.
  bool IsSingle(const ComponentType& t) const { return t.single || requiredTypes_.count(t.type) > 0; }
  /// A new empty asset of the named type, or null when unknown.
  std::shared_ptr<Asset> CreateAsset(const std::string& name) const {
    auto it = assets_.find(name);
    return it == assets_.end() ? nullptr : it->second();
  }

 private:
  std::unordered_map<std::string, ComponentType> components_;
  std::unordered_map<std::type_index, ComponentType*> byType_;
  std::unordered_set<std::type_index> requiredTypes_;
  std::unordered_map<std::string, std::function<std::shared_ptr<Asset>()>> assets_;
};

}  // namespace engine
