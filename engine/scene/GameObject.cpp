#include "engine/scene/GameObject.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/TypeName.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

/// A copy of a child list, for a walk whose callbacks may change the list.
/// Walks nest (a child's walk inside its parent's), so each depth has its
/// own buffer, kept for the run: a walk allocates nothing once they have
/// grown. Main thread only, like the scene.
class ChildrenCopy {
 public:
  explicit ChildrenCopy(const std::vector<Transform*>& children) : buffers_(Buffers()) {
    if (buffers_.depth == buffers_.lists.size()) buffers_.lists.emplace_back();
    list_ = &buffers_.lists[buffers_.depth++];
    list_->assign(children.begin(), children.end());
  }
  ~ChildrenCopy() {
    list_->clear();
    --buffers_.depth;
  }
  ChildrenCopy(const ChildrenCopy&) = delete;
  ChildrenCopy& operator=(const ChildrenCopy&) = delete;

  std::vector<Transform*>::const_iterator begin() const { return list_->begin(); }
  std::vector<Transform*>::const_iterator end() const { return list_->end(); }

 private:
  struct Lists {
    std::deque<std::vector<Transform*>> lists;  // a deque: growing it moves no list in use
    std::size_t depth = 0;
  };
  static Lists& Buffers() {
    static Lists lists;
    return lists;
  }
  Lists& buffers_;
  std::vector<Transform*>* list_ = nullptr;
};

}  // namespace

GameObject::GameObject(Scene& scene, std::string name, bool rectTransform) : scene_(&scene), name_(std::move(name)) {
  std::unique_ptr<Transform> t;
  if (rectTransform) {
    t = std::make_unique<RectTransform>();
    t->type_ = typeid(RectTransform);
  } else {
    t = std::make_unique<Transform>();
    t->type_ = typeid(Transform);
  }
  t->go_ = this;
  transform_ = t.get();
  components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent, bool rectTransform) {
  Scene& scene = parent ? parent->gameObject().scene() : Runtime::Current().ActiveScene();
  return scene.CreateObject(std::move(name), parent, rectTransform);
}

GameObject* GameObject::ParentObject() const {
  Transform* p = transform_->parent();
  return p ? &p->gameObject() : nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> c, std::type_index type, Component::InjectFn injector,
                        bool deliver) {
  if (!IsAlive()) throw InvalidOperationException("cannot add a component to a destroyed object");
  c->go_ = this;
  c->type_ = type;
  c->injector_ = injector;
  Runtime::Current().RegisterComponent(*c);
  components_.push_back(std::move(c));
  if (deliver) SyncLifecycle();
}

void GameObject::SetActive(bool value) {
  if (activeSelf_ == value) return;
  activeSelf_ = value;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  // Flags first for the whole subtree, so callbacks see a consistent tree.
  struct Local {
    static void Compute(GameObject& g) {
      GameObject* p = g.ParentObject();
      g.activeInHierarchy_ = g.IsAlive() && g.activeSelf_ && (p ? p->activeInHierarchy_ : true);
      for (Transform* c : g.transform_->children()) Compute(c->gameObject());
    }
  };
  Local::Compute(*this);
  SyncLifecycle();
}

bool GameObject::IsHeld() const {
  for (const GameObject* g = this; g; g = g->ParentObject())
    if (g->held_) return true;
  return false;
}

void GameObject::ReleaseLifecycle() {
  held_ = false;
  SyncLifecycle();
}

void GameObject::SyncLifecycle() {
  if (!IsAlive() || IsHeld()) return;
  Runtime& rt = Runtime::Current();
  Runtime::AwakeFailureCatcher* catcher = rt.awakeFailureCatcher();
  if (catcher && catcher->failed()) return;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->IsAlive() || c->isTransform_) continue;
    if (activeInHierarchy_ && !c->awoken_) {
      c->awoken_ = true;
      if (catcher) {
        try {
          c->Awake();
        } catch (const std::exception& e) {
          // Never finished waking: no OnDestroy either.
          c->awoken_ = false;
          std::string path = name_;
          for (const GameObject* p = ParentObject(); p; p = p->ParentObject()) path = p->name() + "/" + path;
          catcher->message = TypeName(c->ExactType()) + " on \"" + path + "\" failed in Awake: " + e.what();
          return;
        }
      } else {
        Runtime::Guard(c, "Awake", [c] { c->Awake(); });
      }
      if (!c->IsAlive() || !IsAlive()) continue;
    }
    bool want = activeInHierarchy_ && c->enabled_;
    if (want && !c->enableDelivered_) {
      c->enableDelivered_ = true;
      Runtime::Guard(c, "OnEnable", [c] { c->OnEnable(); });
      if (c->IsAlive() && !c->started_) rt.QueueStart(*c);
    } else if (!want && c->enableDelivered_) {
      c->enableDelivered_ = false;
      Runtime::Guard(c, "OnDisable", [c] { c->OnDisable(); });
    }
  }
  if (!IsAlive()) return;
  // Children may change during callbacks: walk a copy.
  const ChildrenCopy children(transform_->children());
  for (Transform* child : children) {
    if (catcher && catcher->failed()) return;
    if (child->IsAlive()) child->gameObject().SyncLifecycle();
  }
}

void GameObject::MarkDestroyed() {
  if (!IsAlive() || destroying_) return;
  destroying_ = true;
  Runtime& rt = Runtime::Current();
  bool wasActive = activeInHierarchy_;
  activeInHierarchy_ = false;
  if (wasActive && !IsHeld()) {
    for (size_t i = 0; i < components_.size(); ++i) {
      Component* c = components_[i].get();
      if (c->IsAlive() && c->enableDelivered_) {
        c->enableDelivered_ = false;
        Runtime::Guard(c, "OnDisable", [c] { c->OnDisable(); });
      }
    }
  }
  const ChildrenCopy children(transform_->children());
  for (Transform* child : children) child->gameObject().MarkDestroyed();
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (!c->IsAlive()) continue;
    if (c->awoken_) Runtime::Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    c->MarkDead();
    rt.UnregisterComponent(*c);
  }
  auto callbacks = std::move(onDestroyed_);
  onDestroyed_.clear();
  for (auto& cb : callbacks) Runtime::Guard(nullptr, "OnDestroyed", cb);
  MarkDead();
  rt.NoteDestroyed();
}

void GameObject::OnDestroyed(std::function<void()> callback) {
  if (!IsAlive()) {
    callback();
    return;
  }
  onDestroyed_.push_back(std::move(callback));
}

void Destroy(GameObject& go) {
  if (!go.IsAlive() || go.destroying_) return;
  go.MarkDestroyed();
  go.transform_->DetachFromParent();
}

void Destroy(GameObject* go) {
  if (go) Destroy(*go);
}

void Destroy(Component& c) {
  if (!c.IsAlive()) return;
  if (c.isTransform_) throw InvalidOperationException("a Transform cannot be destroyed; destroy its object");
  Runtime& rt = Runtime::Current();
  Component* p = &c;
  if (c.enableDelivered_) {
    c.enableDelivered_ = false;
    Runtime::Guard(p, "OnDisable", [p] { p->OnDisable(); });
  }
  if (!c.IsAlive()) return;
  if (c.awoken_) Runtime::Guard(p, "OnDestroy", [p] { p->OnDestroy(); });
  c.MarkDead();
  rt.UnregisterComponent(c);
  rt.NoteDestroyed();
}

}  // namespace engine
