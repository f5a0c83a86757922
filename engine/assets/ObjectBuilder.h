#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

class AssetDatabase;
class Component;
class GameObject;
class Scene;
class Transform;
class TypeRegistry;
struct Project;

/// Builds object trees from their file form into a scene. Objects are held
/// (no lifecycle calls) until the caller releases them; on a bad file the
/// caller calls Abort and nothing stays behind.
///
/// Object form: {"name", "active", "layer", "tag", "position", "rotation",
/// "scale", "rect": {anchorMin, anchorMax, pivot, anchoredPosition,
/// sizeDelta}, "components": [{"type", "enabled", fields...}], "children"}.
/// References: "Root/Child" (by names from a root of the file),
/// {"$path": [root, child, ...]} (by indexes), {"$id": n} (an object outside
/// a copied tree).
class ObjectBuilder {
 public:
  /// The deepest nesting of "children" a file may hold (the shipped files
  /// nest 6 deep); transforms recurse over the hierarchy.
  static constexpr int kMaxDepth = 24;

  ObjectBuilder(Scene& scene, std::string file, TypeRegistry& types, AssetDatabase* assets, const Project& project);

  /// First pass: the object and its subtree with their components.
  GameObject& Build(const nlohmann::json& node, const std::string& pointer, Transform* parent, int depth = 0);
  /// Second pass: every component's fields, references resolved.
  void LoadFields();
  /// Destroys everything built so far.
  void Abort();

  const std::vector<GameObject*>& roots() const { return roots_; }
  /// The file the objects come from.
  const std::string& file() const { return file_; }
  /// The JSON pointer of a component built here; empty for any other.
  std::string PointerOf(const Component* component) const;
  /// Objects outside the file that {"$id": n} references name.
  std::unordered_map<std::int64_t, GameObject*> externals;
  /// Assets that {"$asset": i} references name.
  std::vector<std::shared_ptr<Asset>> assetTable;

 private:
  GameObject* Resolve(const nlohmann::json& ref, std::string& error) const;
  struct Pending {
    Component* component;
    const nlohmann::json* node;
    std::string pointer;
  };
  Scene& scene_;
  std::string file_;
  TypeRegistry& types_;
  AssetDatabase* assets_;
  const Project& project_;
  std::vector<GameObject*> roots_;
  std::vector<Pending> pending_;
  std::unordered_map<const Component*, std::string> pointers_;
};

/// The file form of a live object tree, for copying it. References to
/// objects inside the tree become {"$path"}, others {"$id"} (listed in
/// externals); assets made in code go to assetTable.
nlohmann::json SaveObjectTree(const GameObject& root, TypeRegistry& types,
                              std::unordered_map<std::int64_t, GameObject*>& externals,
                              std::vector<std::shared_ptr<Asset>>& assetTable);

}  // namespace engine
