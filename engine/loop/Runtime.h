#pragma once
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/loop/Project.h"
#include "engine/rx/Disposable.h"
#include "engine/time/Clock.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class TypeRegistry;
class Template;
class AssetDatabase;
class InputSystem;
namespace ui {
class UiInputBridge;
}

/// A part of the engine that plugs into the frame (input, physics, queries,
/// rendering). Called in the order the systems were added.
class IEngineSystem {
 public:
  virtual ~IEngineSystem() = default;
  /// Start of the frame, before fixed steps: input is gathered here.
  virtual void BeginFrame() {}
  /// Each fixed step, after FixedUpdate and the fixed-step streams.
  virtual void FixedStep() {}
  /// After LateUpdate and the after-frame ticks.
  virtual void Render() {}
};

/// Owns the open scenes and runs the frame loop:
/// systems' BeginFrame (events) → input reports → fixed steps (FixedUpdate, fixed streams, systems) → Update,
/// ticked services, timers and frame streams → LateUpdate, after-frame
/// ticks and streams → render → end of frame (destroyed objects freed).
/// One runtime is current at a time; objects and components find it there.
class Runtime {
 public:
  struct Options {
    std::string assetsRoot;          ///< folder holding project.json
    std::unique_ptr<IClock> clock;   ///< a virtual clock when null
    float maximumDeltaTime = 1.f / 3.f;
  };

  explicit Runtime(Options options);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  /// The runtime created last and still alive; throws when there is none.
  static Runtime& Current();
  static bool HasCurrent();

  const Project& project() const { return project_; }
  TypeRegistry& types() { return *types_; }
  AssetDatabase& assets() { return *assets_; }
  const std::string& assetsRoot() const { return assetsRoot_; }
  /// The touch, mouse and key reports of each frame (fed by the window or a replay).
  InputSystem& input() { return *input_; }

  /// The scene new objects go to: the last one loaded.
  Scene& ActiveScene();
  bool HasActiveScene() const { return !scenes_.empty(); }
  /// An empty scene made in code (tests, tools); it becomes the active scene.
  Scene& CreateScene(const std::string& name);
  /// Loads a scene file now, replacing every open scene: objects are built
  /// held, installers run, eager singles are made, every component is
  /// injected, then Awake/OnEnable run. Throws on a bad file (nothing stays
  /// half-loaded).
  Scene& LoadSceneNow(int buildIndex);
  /// Loads every scene of the project once, unused, and with them every
  /// asset they can reach (each template built once too, and the
  /// localization table): throws AssetLoadException (file, JSON pointer,
  /// reason) for the first bad file, so a bad file stops the start-up
  /// instead of a level. Nothing runs and nothing stays in the scenes.
  void CheckAssets();
  /// Requests a load by build index; it happens at the start of the next frame.
  void LoadSceneAsync(int buildIndex);
  const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }

  /// Runs for each scene loaded from a file, after its installers and before
  /// its eager singles and component injection (tools attach to services here).
  void AddSceneStartHook(std::function<void(Scene&)> hook) { sceneHooks_.push_back(std::move(hook)); }

  void AddSystem(IEngineSystem& system) { systems_.push_back(&system); }
  void RemoveSystem(IEngineSystem& system);

  /// Runs one frame with the clock's delta.
  void RunFrame();
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) RunFrame();
  }

  /// Application settings the game sets at start.
  int targetFrameRate = -1;
  int vSyncCount = 0;
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }
  /// Runs when the program is about to quit or loses focus (stores flush
  /// here) until the returned subscription ends.
  rx::Disposable OnApplicationPause(std::function<void()> callback);
  void NotifyApplicationPause();

  /// Runs a callback, logging an exception with its text instead of letting
  /// it leave the frame (as the engine does for every component callback).
  template <class F>
  static void Guard(const Component* source, const char* what, F&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      LogCallbackException(source, what, e);
    }
  }
  static void LogCallbackException(const Component* source, const char* what, const std::exception& e);

  /// While one lives, the first exception thrown by an Awake is kept here
  /// instead of logged, and nothing more is delivered to the objects being
  /// released: a template copy refuses itself with it rather than run
  /// half-built. Nests (the innermost one catches).
  class AwakeFailureCatcher {
   public:
    explicit AwakeFailureCatcher(Runtime& rt) : rt_(rt), previous_(rt.awakeCatcher_) { rt.awakeCatcher_ = this; }
    ~AwakeFailureCatcher() { rt_.awakeCatcher_ = previous_; }
    AwakeFailureCatcher(const AwakeFailureCatcher&) = delete;
    AwakeFailureCatcher& operator=(const AwakeFailureCatcher&) = delete;
    bool failed() const { return !message.empty(); }
    /// "<component> on \"<object path>\" failed in Awake: <reason>".
    std::string message;

   private:
    Runtime& rt_;
    AwakeFailureCatcher* previous_;
  };
  AwakeFailureCatcher* awakeFailureCatcher() const { return awakeCatcher_; }

  // Internal bookkeeping used by GameObject and Component.
  void RegisterComponent(Component& c);
  void UnregisterComponent(Component& c);
  void QueueStart(Component& c);
  void NoteDestroyed() { pendingFree_ = true; }

 private:
  void RunStarts();
  void EndOfFrame();
  void UnloadAll();
  Scene& BuildScene(int buildIndex);
  /// Builds a file's objects held into scene (rootKey "objects": a scene
  /// file, "root": a template's root); without keep they are removed again.
  void BuildInto(Scene& scene, const std::string& path, const nlohmann::json& data, const char* rootKey, bool keep);
  void CheckTemplate(const Template& t);

  Project project_;
  std::string assetsRoot_;
  std::unique_ptr<IClock> clock_;
  float maximumDeltaTime_;
  std::unique_ptr<TypeRegistry> types_;
  std::unique_ptr<AssetDatabase> assets_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<ui::UiInputBridge> uiInput_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::vector<Component*> updateList_;
  std::vector<Component*> startQueue_;
  std::vector<Component*> startBatch_;
  std::vector<IEngineSystem*> systems_;
  std::vector<std::pair<std::int64_t, std::function<void()>>> pauseCallbacks_;
  std::int64_t nextPauseId_ = 0;
  std::vector<std::function<void(Scene&)>> sceneHooks_;
  double fixedAccumulator_ = 0;
  int pendingLoad_ = -1;
  bool pendingFree_ = false;
  bool quitRequested_ = false;
  bool compactUpdateList_ = false;
  Runtime* previous_ = nullptr;
  AwakeFailureCatcher* awakeCatcher_ = nullptr;
};

}  // namespace engine
