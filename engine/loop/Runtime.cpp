/*
 * Brings up the engine's services, keeps the stack of open scenes and drives each frame. A scene
 * load builds the file's objects held, swaps them in for the open scenes, runs installers,
 * injects, and only then releases lifecycles; the asset checks go through the same BuildInto but
 * drop what they built. Components sit in updateList_, each knowing its own index there as
 * updateSlot_, and wait in startQueue_ until RunStarts reaches them. Unregistering leaves a null
 * in updateList_, which the frame's loops step over and EndOfFrame closes up.
 */
#include "engine/loop/Runtime.h"

#include <algorithm>
#include <filesystem>

#include "engine/TypeName.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/inject/MonoInstaller.h"
#include "engine/input/InputSystem.h"
#include "engine/loc/Culture.h"
#include "engine/loc/Localization.h"
#include "engine/ui/UiInputBridge.h"
#include "engine/log/Log.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"

namespace engine {
namespace {
Runtime* g_current = nullptr;

/// Where a component of a freshly built scene stands in its file: the
/// hierarchy still has the file's order (objects made since come after).
std::string PointerInSceneFile(const Component* c) {
  if (!c || !c->IsAlive()) return "";
  const GameObject& go = c->gameObject();
  int index = 0;
  // Counts the components before c without the transform, so the first component after it gets
  // index 0. With c there, on the first child of the third root, the result is
  // "/objects/2/children/0/components/0".
  for (const auto& other : go.components()) {
    if (other.get() == c) break;
    if (other.get() != &go.transform()) ++index;
  }
  std::string pointer = "/components/" + std::to_string(index);
  const Transform* t = &go.transform();
  // Climbs from the object to its root, putting each level in front; t ends on the root, whose
  // place among the roots gives the first number.
  for (; t->parent(); t = t->parent()) pointer = "/children/" + std::to_string(t->GetSiblingIndex()) + pointer;
  std::vector<GameObject*> roots = go.scene().GetRootGameObjects();
  auto it = std::find(roots.begin(), roots.end(), &t->gameObject());
  return "/objects/" + std::to_string(it - roots.begin()) + pointer;
}
}  // namespace

Runtime::Runtime(Options options)
    : assetsRoot_(std::move(options.assetsRoot)),
      clock_(options.clock ? std::move(options.clock) : std::make_unique<VirtualClock>()),
      maximumDeltaTime_(options.maximumDeltaTime),
      types_(std::make_unique<TypeRegistry>()),
      assets_(std::make_unique<AssetDatabase>(assetsRoot_, *types_)) {
  assets_->SetTemplateCheck([this](const Template& t) { CheckTemplate(t); });
  std::string projectFile = assetsRoot_ + "/project.json";
  // A bad project file throws here, before g_current is touched, so the runtime that was current
  // stays current.
  project_ = !assetsRoot_.empty() && std::filesystem::exists(projectFile) ? Project::Load(projectFile)
                                                                          : Project::Default();
  // Runtimes nest like a stack: the destructor puts previous_ back, which relies on the newest one
  // ending first.
  previous_ = g_current;
  g_current = this;
  Time::Reset();
  rx::FrameScheduler::Current().Reset();
  Localization::Reset();  // tables come from this runtime's assets
  Culture::Reset();       // and the number conventions from this process's locale, read again
  input_ = std::make_unique<InputSystem>();
  uiInput_ = std::make_unique<ui::UiInputBridge>(*input_);
}

Runtime::~Runtime() {
  // Scenes go while this runtime is still the current one and its input still exists, because
  // OnDisable and OnDestroy run in here.
  UnloadAll();
  uiInput_.reset();
  input_.reset();
  rx::FrameScheduler::Current().Reset();
  g_current = previous_;
}

Runtime& Runtime::Current() {
  if (!g_current) throw InvalidOperationException("no engine runtime is running");
  return *g_current;
}

bool Runtime::HasCurrent() { return g_current != nullptr; }

Scene& Runtime::ActiveScene() {
  if (scenes_.empty()) throw InvalidOperationException("no scene is open");
  return *scenes_.back();
}

Scene& Runtime::CreateScene(const std::string& name) {
  // The empty path and build index -1 mark a scene that comes from no project file.
  scenes_.push_back(std::make_unique<Scene>(name, "", -1));
  return *scenes_.back();
}

void Runtime::RemoveSystem(IEngineSystem& system) {
  systems_.erase(std::remove(systems_.begin(), systems_.end(), &system), systems_.end());
}

void Runtime::LogCallbackException(const Component* source, const char* what, const std::exception& e) {
  // The object's name is read only from a living component; a dead one is named by its type alone,
  // and no source at all gives "callback". A full line reads: Door on "Gate" Start: reason.
  std::string who = source ? TypeName(source->ExactType()) : std::string("callback");
  if (source && source->IsAlive()) who += " on \"" + source->gameObject().name() + "\"";
  Log::Error(who + " " + what + ": " + e.what());
}

rx::Disposable Runtime::OnApplicationPause(std::function<void()> callback) {
  std::int64_t id = nextPauseId_++;
  pauseCallbacks_.emplace_back(id, std::move(callback));
  // Found again by id, not by position, since other registrations ending would shift positions.
  // Ending twice finds nothing to erase.
  return rx::Disposable::Create([this, id] {
    std::erase_if(pauseCallbacks_, [id](const auto& entry) { return entry.first == id; });
  });
}

void Runtime::NotifyApplicationPause() {
  auto callbacks = pauseCallbacks_;  // a callback may end its own registration
  for (auto& [id, cb] : callbacks) Guard(nullptr, "OnApplicationPause", cb);
}

void Runtime::RegisterComponent(Component& c) {
  if (c.isTransform_) return;
  c.updateSlot_ = static_cast<int>(updateList_.size());
  updateList_.push_back(&c);
}

void Runtime::UnregisterComponent(Component& c) {
  if (c.updateSlot_ >= 0 && static_cast<size_t>(c.updateSlot_) < updateList_.size() &&
      updateList_[static_cast<size_t>(c.updateSlot_)] == &c) {
    // Nulled instead of erased: a frame loop may be walking the list by index, and a shift would
    // make it skip a component.
    updateList_[static_cast<size_t>(c.updateSlot_)] = nullptr;
    compactUpdateList_ = true;
  }
  c.updateSlot_ = -1;
  // The flag says that c waits but not in which list, so both are searched.
  if (c.startQueued_) {
    c.startQueued_ = false;
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), &c), startQueue_.end());
    startBatch_.erase(std::remove(startBatch_.begin(), startBatch_.end(), &c), startBatch_.end());
  }
}

void Runtime::QueueStart(Component& c) {
  // A started component is refused, so enabling it again does not run Start a second time.
  if (c.startQueued_ || c.started_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void Runtime::RunStarts() {
  while (!startQueue_.empty()) {
    // The swap leaves startQueue_ empty for components queued by the Starts below; the outer loop
    // runs those in the same call.
    startBatch_.swap(startQueue_);
    // Entries may be removed from the batch while it runs (destroyed): index loop.
    for (size_t i = 0; i < startBatch_.size(); ++i) {
      Component* c = startBatch_[i];
      c->startQueued_ = false;
      // An inactive component leaves the queue unstarted. Its flag is already cleared, so
      // QueueStart accepts it again later.
      if (!c->IsAlive() || c->started_ || !c->isActiveAndEnabled()) continue;
      // Set before the call, so a Start that throws is logged once and not tried again.
      c->started_ = true;
      Guard(c, "Start", [c] { c->Start(); });
    }
    startBatch_.clear();
  }
}

// Works in two passes: all objects of the file are built first, then LoadFields fills them in. A
// failure in either pass aborts the builder and frees its objects before the exception goes on, so
// the scene keeps nothing of a bad file.
void Runtime::BuildInto(Scene& scene, const std::string& path, const nlohmann::json& data, const char* rootKey,
                        bool keep) {
  ObjectBuilder b(scene, path, *types_, assets_.get(), project_);
  try {
    if (std::string(rootKey) == "objects") {
      if (!data.is_object() || !data.contains("objects") || !data["objects"].is_array())
        throw AssetLoadException(path, "/objects", "a scene needs an array of objects");
      for (auto it = data.begin(); it != data.end(); ++it)
        if (it.key() != "objects") throw AssetLoadException(path, "/" + it.key(), "unknown field");
      const auto& objects = data["objects"];
      // The pointer handed down names the place in the file for error messages: the fourth object
      // is "/objects/3".
      for (size_t i = 0; i < objects.size(); ++i) b.Build(objects[i], "/objects/" + std::to_string(i), nullptr);
    } else {
      b.Build(data, "/root", nullptr);
    }
    b.LoadFields();
  } catch (...) {
    b.Abort();
    scene.FreeDead();
    throw;
  }
  if (!keep) {
    b.Abort();
    scene.FreeDead();
  }
}

Scene& Runtime::BuildScene(int buildIndex) {
  if (buildIndex < 0 || static_cast<size_t>(buildIndex) >= project_.scenes.size())
    throw ArgumentOutOfRangeException("no scene with build index " + std::to_string(buildIndex));
  const std::string& path = project_.scenes[static_cast<size_t>(buildIndex)];
  nlohmann::json data = assets_->ReadJson(path);
  // The scene is named after the file without folder and extension: "scenes/Level1.json" gives
  // "Level1". It joins scenes_ only after BuildInto succeeds.
  auto scene = std::make_unique<Scene>(std::filesystem::path(path).stem().string(), path, buildIndex);
  BuildInto(*scene, path, data, "objects", true);
  scenes_.push_back(std::move(scene));
  return *scenes_.back();
}

void Runtime::CheckTemplate(const Template& t) {
  // Built once where nothing runs, then dropped: what fails here would fail
  // at the first copy, in the middle of play.
  Scene scratch("check", "", -1);
  BuildInto(scratch, t.assetPath(), t.root(), "root", false);
}

void Runtime::CheckAssets() {
  for (size_t i = 0; i < project_.scenes.size(); ++i) {
    const std::string& path = project_.scenes[i];
    Scene scratch("check", path, static_cast<int>(i));
    BuildInto(scratch, path, assets_->ReadJson(path), "objects", false);
  }
  // The table is read on first use; a project without one uses no terms.
  std::error_code ec;
  // With the error_code overload, a path that cannot be examined counts as having no table instead
  // of throwing.
  if (std::filesystem::exists(assets_->FullPath(Localization::kFile), ec)) Localization::Current();
}

Scene& Runtime::LoadSceneNow(int buildIndex) {
  // Build the new scene first: a bad file leaves the open scenes as they are.
  std::unique_ptr<Scene> incoming;
  {
    Scene& built = BuildScene(buildIndex);
    // BuildScene has put the new scene last in scenes_; it is taken out again so that UnloadAll
    // does not destroy it with the old ones.
    incoming = std::move(scenes_.back());
    scenes_.pop_back();
    (void)built;
  }
  UnloadAll();
  scenes_.push_back(std::move(incoming));
  Scene& scene = *scenes_.back();
  inject::Container& container = scene.container();
  std::vector<GameObject*> objects = scene.AllObjectsInHierarchyOrder();
  for (GameObject* go : objects)
    for (auto* installer : go->GetComponents<inject::MonoInstaller>()) installer->InstallBindings(container);
  for (auto& hook : sceneHooks_) hook(scene);
  container.CreateEagerSingles();
  try {
    // Every root is injected before any lifecycle is released below, so no Awake of this scene
    // runs beside a component still lacking its services.
    for (GameObject* root : scene.GetRootGameObjects()) container.InjectGameObject(*root);
  } catch (const AssetLoadException&) {
    throw;
  } catch (const std::exception& e) {
    // A component refusing its services or values: name the file and the component.
    throw AssetLoadException(scene.path(), PointerInSceneFile(container.injecting()), e.what());
  }
  for (GameObject* root : scene.GetRootGameObjects()) root->ReleaseLifecycle();
  return scene;
}

// Holds one request: asking for 2 and then 3 before the next frame loads only 3. A negative index
// means no request and cancels a waiting one; one past the scene list throws from RunFrame.
void Runtime::LoadSceneAsync(int buildIndex) { pendingLoad_ = buildIndex; }

void Runtime::UnloadAll() {
  // Newest scene first; objects get OnDisable/OnDestroy, then memory and containers go.
  while (!scenes_.empty()) {
    std::unique_ptr<Scene> s = std::move(scenes_.back());
    // Out of the list before its objects are destroyed, so ActiveScene no longer returns this
    // scene to an OnDestroy callback.
    scenes_.pop_back();
    s->DestroyAll();
    s->FreeDead();
    s->container_.reset();
  }
  if (compactUpdateList_) {
    updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<int>(i);
    compactUpdateList_ = false;
  }
}

void Runtime::RunFrame() {
  if (pendingLoad_ >= 0) {
    int index = pendingLoad_;
    // Cleared before loading: a load that throws is not repeated every frame, and a request made
    // by an Awake survives until the next frame.
    pendingLoad_ = -1;
    LoadSceneNow(index);
  }
  // A long stall is cut to the maximum, and all clocks below advance by the cut value. With a
  // maximum of 0.25, a stall of 2 seconds counts as 0.25.
  double dt = std::min(clock_->NextFrameSeconds(), static_cast<double>(maximumDeltaTime_));
  Time::State& st = Time::MutableState();
  st.frameCount++;
  st.unscaledDeltaTime = static_cast<float>(dt);
  st.deltaTime = static_cast<float>(dt * st.timeScale);
  st.time += dt * st.timeScale;
  st.unscaledTime += dt;
  rx::FrameScheduler& scheduler = rx::FrameScheduler::Current();

  for (IEngineSystem* s : systems_) s->BeginFrame();
  input_->BeginFrame();

  // Scaled time is saved up and spent in whole steps. With steps of 0.02 and a frame of 0.05, two
  // steps run and 0.01 is carried over. The 1e-9 keeps rounding error from delaying a step that is
  // due. At timeScale 0 nothing is added.
  fixedAccumulator_ += dt * st.timeScale;
  const double fixed = st.fixedDeltaTime;
  while (fixedAccumulator_ + 1e-9 >= fixed) {
    fixedAccumulator_ -= fixed;
    st.inFixedStep = true;
    RunStarts();
    // The length is read once, so components registered during the pass wait for a later one,
    // while the entry is read afresh each turn because a callback may have nulled it.
    for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
      Component* c = updateList_[i];
      if (c && c->started_ && c->enableDelivered_) Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); });
    }
    scheduler.RunFixedStep();
    for (IEngineSystem* s : systems_) s->FixedStep();
    st.inFixedStep = false;
  }

  // Run again even after fixed steps, which may have queued components or not have happened at all
  // this frame.
  RunStarts();
  for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
    Component* c = updateList_[i];
    if (c && c->started_ && c->enableDelivered_) Guard(c, "Update", [c] { c->Update(); });
  }
  for (auto& s : scenes_) s->container().TickAll();
  scheduler.RunUpdate();

  // No RunStarts comes between Update and here, so a component first queued during Update gets no
  // LateUpdate until a later frame has started it.
  for (size_t i = 0, n = updateList_.size(); i < n; ++i) {
    Component* c = updateList_[i];
    if (c && c->started_ && c->enableDelivered_) Guard(c, "LateUpdate", [c] { c->LateUpdate(); });
  }
  for (auto& s : scenes_) s->container().LateTickAll();
  scheduler.RunLateUpdate();

  for (IEngineSystem* s : systems_) s->Render();
  EndOfFrame();
}

void Runtime::EndOfFrame() {
  // Freed only now, so pointers to objects destroyed during the passes above stay valid until the
  // frame's work is over.
  if (pendingFree_) {
    pendingFree_ = false;
    for (auto& s : scenes_) s->FreeDead();
  }
  if (compactUpdateList_) {
    compactUpdateList_ = false;
    // Keeps the order and renumbers the slots: A, null, B becomes A, B, and B's slot goes from 2
    // to 1. UnregisterComponent depends on slots matching positions.
    updateList_.erase(std::remove(updateList_.begin(), updateList_.end(), nullptr), updateList_.end());
    for (size_t i = 0; i < updateList_.size(); ++i) updateList_[i]->updateSlot_ = static_cast<int>(i);
  }
}

}  // namespace engine
