#pragma once
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class Transform;
class FieldVisitor;
namespace inject {
class Container;
}

/// Declares the components a class needs beside it on its own object:
/// `using RequiredComponents = engine::Requires<Rigidbody2D, MeshFilter>;`
/// inside the class (derived classes inherit it). The loaders refuse an
/// object that lacks one, naming it, so a component never runs half-built.
template <class... Ts>
struct Requires {};

/// Base of every scene component. The engine calls, in order: `Construct`
/// (injection, when the class has one) → Awake → OnEnable → Start (before the
/// first Update) → Update/FixedUpdate/LateUpdate … → OnDisable → OnDestroy.
/// Callbacks never run on a destroyed component.
class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *go_; }
  Transform& transform() const;

  /// Whether this component wants callbacks; Awake runs even while disabled.
  bool enabled() const { return enabled_; }
  void setEnabled(bool value);
  /// Enabled, on an object active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;

  /// Reads, writes, clones or remaps this component's data fields.
  virtual void Visit(FieldVisitor&) {}

  template <class T>
  T* GetComponent() const;
  template <class T>
  T& GetRequiredComponent() const;
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  // Lifecycle hooks; the defaults do nothing.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// The exact class the component was created as (for registry look-ups).
  std::type_index ExactType() const { return type_; }
  /// Whether the container has already run this component's injection.
  bool IsInjected() const { return injected_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Runtime;
  friend class inject::Container;
  friend void Destroy(Component& c);
  friend class Transform;

  using InjectFn = void (*)(Component&, inject::Container&);

  GameObject* go_ = nullptr;
  std::type_index type_ = typeid(void);
  InjectFn injector_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool startQueued_ = false;
  bool injected_ = false;
  bool isTransform_ = false;
  int updateSlot_ = -1;  // index in the runtime's update list
};

}  // namespace engine
