#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/inject/Container.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

/// A scene object: name, layer, tag, active flag, one Transform and a list
/// of components. Created through `Scene::CreateObject` (or
/// `GameObject::Create` in the active scene), destroyed with `Destroy`.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  /// A new empty object in the runtime's active scene, at the origin.
  static GameObject& Create(std::string name, Transform* parent = nullptr, bool rectTransform = false);

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(std::string_view t) const { return tag_ == t; }

  Transform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and every ancestor active, and not destroyed.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Runs OnEnable/OnDisable (and a first Awake) on the whole subtree as
  /// its activity in the hierarchy changes.
  void SetActive(bool value);

  /// Adds a component at run time; on an active object Awake and OnEnable
  /// run at once (no injection: use the container's `InstantiateComponent`).
  template <class T>
  T& AddComponent() {
    auto c = std::make_unique<T>();
    T& ref = *c;
    Attach(std::move(c), typeid(T), &InjectorFor<T>, true);
    return ref;
  }

  /// The first live component of type T (or derived) on this object.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (c->IsAlive())
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  /// Self first, then descendants depth first in child order; inactive
  /// objects only with includeInactive.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& g) {
      found = g.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&](const GameObject& g) {
      for (T* t : g.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  /// Self first, then each ancestor.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) const {
    for (const GameObject* g = this; g; g = g->ParentObject())
      if (includeInactive || g->activeInHierarchy())
        if (T* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const GameObject* g = this; g; g = g->ParentObject())
      if (includeInactive || g->activeInHierarchy())
        for (T* t : g->GetComponents<T>()) out.push_back(t);
    return out;
  }

  /// Every component in order, the Transform first (destroyed ones included
  /// until the end of the frame).
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  /// Runs once when this object is destroyed, after OnDestroy of its
  /// components. Subscriptions tied to a component end here.
  void OnDestroyed(std::function<void()> callback);
  /// Callbacks waiting for this object's destruction; a component that adds
  /// one per event rather than one in all grows this for the object's life.
  std::size_t destroyCallbackCount() const { return onDestroyed_.size(); }

  GameObject* ParentObject() const;

  /// Internal: attaches a created component. With deliver, an active object
  /// runs its Awake/OnEnable at once.
  void Attach(std::unique_ptr<Component> c, std::type_index type, Component::InjectFn injector, bool deliver);

  /// Internal: the injection of a component class.
  template <class T>
  static void InjectorFor(Component& c, inject::Container& container) {
    if constexpr (inject::HasConstruct<T>) container.CallConstruct(static_cast<T&>(c));
  }

  /// Internal: holding keeps lifecycle calls back for this subtree (while it
  /// is being built or injected); releasing delivers them.
  void HoldLifecycle() { held_ = true; }
  void ReleaseLifecycle();
  bool IsHeld() const;
  /// Internal: delivers the lifecycle calls this subtree is due.
  void SyncLifecycle();

 private:
  friend class Scene;
  friend class Runtime;
  friend class Transform;
  friend class Component;
  friend class inject::Container;
  GameObject(Scene& scene, std::string name, bool rectTransform);

  template <class F>
  bool VisitSubtree(bool includeInactive, F&& f) const {
    if (!IsAlive() || (!includeInactive && !activeInHierarchy_)) return true;
    if (!f(*this)) return false;
    for (Transform* child : transform_->children())
      if (!child->gameObject().VisitSubtree(includeInactive, f)) return false;
    return true;
  }

  void RefreshActivity();
  void MarkDestroyed();
  friend void Destroy(GameObject& go);
  friend void Destroy(Component& c);

  Scene* scene_;
  std::string name_;
  int layer_ = 0;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool held_ = false;
  bool destroying_ = false;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::function<void()>> onDestroyed_;
};

template <class T>
T* Component::GetComponent() const {
  return go_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
  return go_->GetComponentInParent<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return go_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return go_->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T& Component::GetRequiredComponent() const {
  if (T* t = go_->GetComponent<T>()) return *t;
  throw InvalidOperationException("Component not found");
}

/// Destroys an object and its subtree: OnDisable and OnDestroy run at once,
/// handles go null at once, the memory is freed at the end of the frame.
void Destroy(GameObject& go);
void Destroy(GameObject* go);
/// Destroys one component (never the Transform).
void Destroy(Component& c);

}  // namespace engine

namespace engine::inject {
template <class T>
T& Container::InstantiateComponent(GameObject& go) {
  auto c = std::make_unique<T>();
  T& ref = *c;
  go.Attach(std::move(c), typeid(T), &GameObject::InjectorFor<T>, false);
  Inject(ref);
  go.SyncLifecycle();  // Awake/OnEnable now that it is injected
  return ref;
}

template <class T>
T& Container::InstantiateTemplateForComponent(const Template& t, Vector3 position, Quaternion rotation,
                                              Transform* parent) {
  T* found = nullptr;
  InstantiateAt(
      t, position, rotation, parent,
      [&found](GameObject& root) {
        found = root.GetComponentInChildren<T>(true);
        return found != nullptr;
      },
      TypeName(typeid(T)));
  return *found;
}
}  // namespace engine::inject
