#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/inject/Container.h"

namespace engine {

class GameObject;
class Transform;

/// One loaded scene: its objects and its injection container.
class Scene {
 public:
  Scene(std::string name, std::string path, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  /// The file the scene was loaded from, relative to the assets root ("" for a scene made in code).
  const std::string& path() const { return path_; }
  /// Index in the project's scene list, -1 when not from the list.
  int buildIndex() const { return buildIndex_; }

  /// A new object at the origin, under parent when given, active.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr, bool rectTransform = false);
  /// Root objects in creation order (destroyed ones excluded).
  std::vector<GameObject*> GetRootGameObjects() const;
  /// Every live object, depth first in hierarchy order.
  std::vector<GameObject*> AllObjectsInHierarchyOrder() const;
  /// The root or path ("Root/Child") named; null when absent.
  GameObject* Find(const std::string& path) const;

  inject::Container& container() { return *container_; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class Runtime;

  void FreeDead();
  void DestroyAll();

  std::string name_;
  std::string path_;
  int buildIndex_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;
  std::unique_ptr<inject::Container> container_;
};

}  // namespace engine
