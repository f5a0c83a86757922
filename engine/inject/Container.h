#pragma once
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/TypeName.h"
#include "engine/inject/ITickable.h"
#include "engine/math/Math.h"

namespace engine {
class ObjectBuilder;
class Component;
class GameObject;
class Transform;
class Template;
}  // namespace engine

namespace engine::inject {

/// The constructor arguments a plain class wants injected:
/// `using Inject = engine::inject::Ctor<ISignal&, IWallet&>;`
template <class... A>
struct Ctor {};

/// A class with an injection method `Construct(...)`; its argument types are
/// deduced from the method.
template <class T>
concept HasConstruct = requires { &T::Construct; };
template <class T>
concept HasInjectCtor = requires { typename T::Inject; };

/// The injection container of one scene: bindings from a contract type to
/// one object, single instances created on demand or eagerly, constructor
/// and `Construct` injection, and the services ticked every frame.
/// Arguments resolve as `T&` or `T*` (both required) or `Container&`.
class Container {
 public:
  Container() = default;
  Container(const Container&) = delete;
  Container& operator=(const Container&) = delete;
  /// Frees the objects it created, newest first.
  ~Container();

  /// Binds each contract in Cs (Impl itself when empty) to an existing
  /// object the container does not own.
  template <class... Cs, class Impl>
  Impl& BindInstance(Impl& obj) {
    BindTo<Impl, Cs...>([p = &obj] { return p; });
    return obj;
  }
  /// The same for an object the container takes over.
  template <class... Cs, class Impl>
  Impl& BindOwned(std::unique_ptr<Impl> obj) {
    Impl& ref = *obj;
    Keep(std::move(obj));
    return BindInstance<Cs...>(ref);
  }
  /// Keeps an object alive as long as the container, without binding it.
  template <class T>
  T& Own(std::unique_ptr<T> obj) {
    T& ref = *obj;
    Keep(std::move(obj));
    return ref;
  }
  /// One Impl shared by every contract in Cs (Impl itself when empty),
  /// created on the first request; an eager single is also created by
  /// `CreateEagerSingles` after the installers ran.
  template <class Impl, class... Cs>
  void BindSingle(bool eager = false) {
    auto slot = std::make_shared<Impl*>(nullptr);
    auto creating = std::make_shared<bool>(false);
    auto get = [this, slot, creating]() -> Impl* {
      if (!*slot) {
        if (*creating) throw InvalidOperationException("circular dependency creating " + TypeName(typeid(Impl)));
        *creating = true;
        auto made = Instantiate<Impl>();
        *creating = false;
        *slot = made.get();
        Keep(std::move(made));
      }
      return *slot;
    };
    BindTo<Impl, Cs...>(get);
    if (eager) eager_.push_back([get] { get(); });
  }
  template <class Impl, class... Cs>
  void BindSingleEager() {
    BindSingle<Impl, Cs...>(true);
  }

  /// Adds a service whose Tick runs every frame after Update, in the order added.
  void AddTickable(ITickable& t) { tickables_.push_back(&t); }
  /// Adds a service whose LateTick runs every frame after LateUpdate.
  void AddLateTickable(ILateTickable& t) { lateTickables_.push_back(&t); }

  /// The object bound to T; throws InvalidOperationException when unbound.
  template <class T>
  T& Resolve() {
    if constexpr (std::is_same_v<T, Container>) {
      return *this;
    } else {
      if (T* t = TryResolve<T>()) return *t;
      throw InvalidOperationException("no binding for " + TypeName(typeid(T)));
    }
  }
  template <class T>
  T* TryResolve() {
    auto it = bindings_.find(typeid(T));
    if (it == bindings_.end()) return parent_ ? parent_->TryResolve<T>() : nullptr;
    return static_cast<T*>(it->second());
  }
  template <class T>
  bool HasBinding() const {
    return bindings_.count(typeid(T)) > 0 || (parent_ && parent_->HasBinding<T>());
  }

  /// Creates a plain object: constructor injection from `T::Inject` (or the
  /// default constructor), then its `Construct` when it has one.
  template <class T>
  std::unique_ptr<T> Instantiate() {
    std::unique_ptr<T> obj;
    if constexpr (HasInjectCtor<T>) {
      obj = Construct<T>(static_cast<typename T::Inject*>(nullptr));
    } else {
      obj = std::make_unique<T>();
    }
    if constexpr (HasConstruct<T>) CallConstruct(*obj);
    return obj;
  }

  /// Calls obj.Construct with every argument resolved, left to right.
  template <class T>
  void CallConstruct(T& obj) {
    CallMethod(obj, &T::Construct);
  }

  /// Runs a component's injection unless it already ran.
  void Inject(Component& c);
  /// Injects every component of the subtree bottom up: an object's children
  /// (in child order) before the object, its components in their order.
  void InjectGameObject(GameObject& go);
  /// Injects a subtree built by `b`; an error other than a load error gets
  /// the file and the JSON pointer of the component whose injection raised it.
  void InjectBuilt(ObjectBuilder& b, GameObject& root);
  /// The component whose injection is running, or whose injection failed last.
  Component* injecting() const { return injecting_; }

  /// Adds a new component to an object, injected before its Awake.
  template <class T>
  T& InstantiateComponent(GameObject& go);

  /// Copies a template into the active scene (under parent when given, the
  /// root keeping its own local pose); every component is injected before
  /// the copy is first active.
  GameObject& InstantiateTemplate(const Template& t, Transform* parent = nullptr);
  /// The same at a world position and rotation, whatever the template's own
  /// pose says (its scale is kept). Injection has finished, and OnEnable has
  /// run on the active parts, when the call returns.
  GameObject& InstantiateTemplate(const Template& t, Vector3 position, Quaternion rotation,
                                  Transform* parent = nullptr);
  /// The same, returning the copy's T: the first T on the root, else in its
  /// descendants, inactive ones included. A copy without a T is removed
  /// before it becomes active and InvalidOperationException names the type
  /// and the template.
  template <class T>
  T& InstantiateTemplateForComponent(const Template& t, Vector3 position, Quaternion rotation,
                                     Transform* parent = nullptr);
  /// Copies a live object the same way.
  GameObject& InstantiateObject(const GameObject& original, Transform* parent = nullptr);

  /// Creates the eager singles that nobody asked for yet, in binding order.
  void CreateEagerSingles();
  void TickAll();
  void LateTickAll();

  /// Resolution falls back to this container when a contract is unbound here.
  void SetParent(Container* parent) { parent_ = parent; }

 private:
  template <class Impl, class... Cs, class Get>
  void BindTo(Get get) {
    if constexpr (sizeof...(Cs) == 0) {
      Add(typeid(Impl), [get]() -> void* { return static_cast<Impl*>(get()); });
    } else {
      (Add(typeid(Cs), [get]() -> void* { return static_cast<Cs*>(static_cast<Impl*>(get())); }), ...);
    }
  }
  void Add(std::type_index type, std::function<void*()> resolver);
  /// The component whose injection is running (or last failed).
  Component* injecting_ = nullptr;

  /// Copies at a world pose; `accept` (when set) looks at the held, injected
  /// copy, and a false answer removes it and throws, naming `wanted`.
  GameObject& InstantiateAt(const Template& t, Vector3 position, Quaternion rotation, Transform* parent,
                            const std::function<bool(GameObject&)>& accept, const std::string& wanted);

  template <class T>
  void Keep(std::unique_ptr<T> obj) {
    owned_.emplace_back(obj.release(), [](void* p) { delete static_cast<T*>(p); });
  }

  template <class A>
  decltype(auto) Arg() {
    if constexpr (std::is_pointer_v<A>) {
      return &Resolve<std::remove_cv_t<std::remove_pointer_t<A>>>();
    } else {
      static_assert(std::is_lvalue_reference_v<A>, "injected arguments are references or pointers");
      return Resolve<std::remove_cvref_t<A>>();
    }
  }

  template <class T, class... A>
  std::unique_ptr<T> Construct(Ctor<A...>*) {
    std::tuple<A...> args{Arg<A>()...};  // braces: resolved left to right
    return std::apply([](auto&&... a) { return std::make_unique<T>(std::forward<decltype(a)>(a)...); }, args);
  }

  template <class T, class B, class R, class... A>
  void CallMethod(T& obj, R (B::*method)(A...)) {
    std::tuple<A...> args{Arg<A>()...};
    std::apply([&](auto&&... a) { (obj.*method)(std::forward<decltype(a)>(a)...); }, args);
  }

  std::unordered_map<std::type_index, std::function<void*()>> bindings_;
  std::vector<std::function<void()>> eager_;
  std::vector<std::unique_ptr<void, void (*)(void*)>> owned_;
  std::vector<ITickable*> tickables_;
  std::vector<ILateTickable*> lateTickables_;
  Container* parent_ = nullptr;
};

}  // namespace engine::inject
