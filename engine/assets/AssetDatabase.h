#pragma once
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetLoadException.h"

namespace engine {

class Template;
class TypeRegistry;

/// Loads asset files under the assets folder, once each. An asset file is
/// {"type": "<registered asset type>", <fields>...}.
class AssetDatabase {
 public:
  AssetDatabase(std::string root, TypeRegistry& types) : root_(std::move(root)), types_(types) {}

  /// The asset at path (relative to the assets folder), loaded on first use.
  /// Throws AssetLoadException on a missing or bad file, or on an asset that
  /// refers back to itself; inside a template's check, a reference back to
  /// an asset still loading gives null (the unused copy never reads it).
  std::shared_ptr<Asset> Load(const std::string& path);
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    auto a = std::dynamic_pointer_cast<T>(Load(path));
    if (!a) throw AssetLoadException(path, "/type", "asset is not of the expected type");
    return a;
  }
  /// Parses a JSON file under the assets folder; throws AssetFileNotFound
  /// ("file not found under <root>") when there is none, AssetLoadException
  /// for any other fault.
  nlohmann::json ReadJson(const std::string& path) const;
  std::string FullPath(const std::string& path) const;
  const std::string& root() const { return root_; }

  /// Runs on every template file as it loads, before anyone can copy it
  /// (the runtime builds it once, unused, to check it and load what it
  /// refers to). A throw fails the load; a template that refers back to
  /// itself, directly or not, sees itself already loaded.
  void SetTemplateCheck(std::function<void(const Template&)> check) { templateCheck_ = std::move(check); }

 private:
  std::string root_;
  TypeRegistry& types_;
  std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
  std::unordered_set<std::string> loading_;
  std::function<void(const Template&)> templateCheck_;
  int checking_ = 0;  // templates being checked, innermost last
};

}  // namespace engine
