#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name, std::string path, int buildIndex)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex),
      container_(std::make_unique<inject::Container>()) {}

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name, Transform* parent, bool rectTransform) {
  auto go = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), rectTransform));
  GameObject& ref = *go;
  objects_.push_back(std::move(go));
  Transform& t = ref.transform();
  if (parent) {
    if (&parent->gameObject().scene() != this) throw InvalidOperationException("parent belongs to another scene");
    t.parent_ = parent;
    parent->children_.push_back(&t);
  } else {
    roots_.push_back(&t);
  }
  ref.RefreshActivity();
  return ref;
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  for (Transform* t : roots_)
    if (t->IsAlive()) out.push_back(&t->gameObject());
  return out;
}

std::vector<GameObject*> Scene::AllObjectsInHierarchyOrder() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  struct Local {
    static void Walk(Transform* t, std::vector<GameObject*>& out) {
      if (!t->IsAlive()) return;
      out.push_back(&t->gameObject());
      for (Transform* c : t->children()) Walk(c, out);
    }
  };
  for (Transform* t : roots_) Local::Walk(t, out);
  return out;
}

GameObject* Scene::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* t : roots_) {
    if (!t->IsAlive() || t->gameObject().name() != head) continue;
    if (slash == std::string::npos) return &t->gameObject();
    if (Transform* found = t->Find(std::string_view(path).substr(slash + 1))) return &found->gameObject();
  }
  return nullptr;
}

void Scene::FreeDead() {
  for (auto& go : objects_) {
    if (!go->IsAlive()) continue;
    auto& comps = go->components_;
    comps.erase(std::remove_if(comps.begin(), comps.end(), [](auto& c) { return !c->IsAlive(); }), comps.end());
  }
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& g) { return !g->IsAlive(); }),
                 objects_.end());
}

void Scene::DestroyAll() {
  for (GameObject* go : GetRootGameObjects()) Destroy(*go);
}

}  // namespace engine
