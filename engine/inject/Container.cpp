#include "engine/inject/Container.h"

#include "engine/assets/AssetLoadException.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine::inject {

Container::~Container() {
  while (!owned_.empty()) owned_.pop_back();
}

void Container::Add(std::type_index type, std::function<void*()> resolver) {
  if (bindings_.count(type)) throw InvalidOperationException("already bound: " + TypeName(type));
  bindings_.emplace(type, std::move(resolver));
}

void Container::Inject(Component& c) {
  if (c.injected_) return;
  c.injected_ = true;
  Component* outer = injecting_;
  injecting_ = &c;
  if (c.injector_) c.injector_(c, *this);
  injecting_ = outer;
}

void Container::InjectBuilt(ObjectBuilder& b, GameObject& root) {
  injecting_ = nullptr;
  try {
    InjectGameObject(root);
  } catch (const AssetLoadException&) {
    throw;
  } catch (const std::exception& e) {
    throw AssetLoadException(b.file(), b.PointerOf(injecting_), e.what());
  }
}

void Container::InjectGameObject(GameObject& go) {
  // Bottom up: children (in order) before their parent, so a parent's
  // Construct finds its children ready; on one object, components in order.
  std::vector<Transform*> children = go.transform().children();
  for (Transform* child : children)
    if (child->IsAlive()) InjectGameObject(child->gameObject());
  for (size_t i = 0; i < go.components().size(); ++i) {
    Component& c = *go.components()[i];
    if (c.IsAlive()) Inject(c);
  }
}

namespace {
/// Delivers Awake and OnEnable to a built, injected copy; a copy whose Awake
/// fails is removed before anything else runs in it, and the call throws.
GameObject& Release(GameObject& root, const std::string& file) {
  Runtime& rt = Runtime::Current();
  std::string failure;
  {
    Runtime::AwakeFailureCatcher catcher(rt);
    root.ReleaseLifecycle();
    failure = catcher.message;
  }
  if (!failure.empty()) {
    Destroy(root);
    throw AssetLoadException(file.empty() ? std::string("(template made in code)") : file, "/root",
                             "the copy did not build: " + failure);
  }
  return root;
}

GameObject& Finish(Container& c, ObjectBuilder& b, GameObject& root, const std::string& file) {
  try {
    b.LoadFields();
    c.InjectBuilt(b, root);
  } catch (...) {
    b.Abort();
    throw;
  }
  return Release(root, file);
}
}  // namespace

GameObject& Container::InstantiateTemplate(const Template& t, Transform* parent) {
  Runtime& rt = Runtime::Current();
  Scene& scene = parent ? parent->gameObject().scene() : rt.ActiveScene();
  ObjectBuilder b(scene, t.assetPath(), rt.types(), &rt.assets(), rt.project());
  GameObject* root = nullptr;
  try {
    // Built as a root so that it is held, then placed under its parent.
    root = &b.Build(t.root(), "/root", nullptr);
    if (parent) root->transform().SetParent(parent, false);
  } catch (...) {
    b.Abort();
    throw;
  }
  return Finish(*this, b, *root, t.assetPath());
}

GameObject& Container::InstantiateTemplate(const Template& t, Vector3 position, Quaternion rotation,
                                           Transform* parent) {
  return InstantiateAt(t, position, rotation, parent, nullptr, {});
}

GameObject& Container::InstantiateAt(const Template& t, Vector3 position, Quaternion rotation,
                                     Transform* parent, const std::function<bool(GameObject&)>& accept,
                                     const std::string& wanted) {
  Runtime& rt = Runtime::Current();
  Scene& scene = parent ? parent->gameObject().scene() : rt.ActiveScene();
  ObjectBuilder b(scene, t.assetPath(), rt.types(), &rt.assets(), rt.project());
  GameObject* root = nullptr;
  try {
    root = &b.Build(t.root(), "/root", nullptr);
    if (parent) root->transform().SetParent(parent, false);
    // Placed while held, so OnEnable already sees the final pose.
    root->transform().SetPositionAndRotation(position, rotation);
    b.LoadFields();
    InjectBuilt(b, *root);
    if (accept && !accept(*root))
      throw InvalidOperationException(
          "no " + wanted + " on the copy of template " +
          (t.assetPath().empty() ? std::string("(made in code)") : t.assetPath()));
  } catch (...) {
    b.Abort();
    throw;
  }
  return Release(*root, t.assetPath());
}

GameObject& Container::InstantiateObject(const GameObject& original, Transform* parent) {
  Runtime& rt = Runtime::Current();
  Scene& scene = parent ? parent->gameObject().scene() : rt.ActiveScene();
  ObjectBuilder b(scene, "copy of " + original.name(), rt.types(), &rt.assets(), rt.project());
  nlohmann::json data = SaveObjectTree(original, rt.types(), b.externals, b.assetTable);
  GameObject* root = nullptr;
  try {
    root = &b.Build(data, "", nullptr);
    if (parent) root->transform().SetParent(parent, false);
  } catch (...) {
    b.Abort();
    throw;
  }
  return Finish(*this, b, *root, "copy of " + original.name());
}

void Container::CreateEagerSingles() {
  for (auto& make : eager_) make();
  eager_.clear();
}

void Container::TickAll() {
  for (size_t i = 0; i < tickables_.size(); ++i) {
    try {
      tickables_[i]->Tick();
    } catch (const std::exception& e) {
      Log::Error(std::string("Tick: ") + e.what());
    }
  }
}

void Container::LateTickAll() {
  for (size_t i = 0; i < lateTickables_.size(); ++i) {
    try {
      lateTickables_[i]->LateTick();
    } catch (const std::exception& e) {
      Log::Error(std::string("LateTick: ") + e.what());
    }
  }
}

}  // namespace engine::inject
