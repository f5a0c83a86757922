/*
 * Turns a relative path into a shared asset, parsed on first use and then served from the cache.
 * Ordinary assets are created by type name, filled through a visitor and cached last; templates
 * are cached first, then checked. The cache is consulted before loading_, so a template can find
 * itself, while outside a template check a cycle of ordinary assets is refused.
 */
#include "engine/assets/AssetDatabase.h"

#include <fstream>
#include <sstream>

#include "engine/assets/AssetFile.h"
#include "engine/assets/JsonLimits.h"
#include "engine/assets/JsonLoadVisitor.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeRegistry.h"

namespace engine {

std::string AssetDatabase::FullPath(const std::string& path) const {
  // Any two dots in a row are refused, so "a/../b.json" fails, and so does "a..b.json".
  if (path.empty() || path.find("..") != std::string::npos || path.front() == '/')
    throw AssetLoadException(path, "", "asset paths are relative to the assets folder");
  RefuseNulInPath(path, path, "an asset path holds no NUL character");
  return root_ + "/" + path;
}

nlohmann::json AssetDatabase::ReadJson(const std::string& path) const {
  std::string text;
  try {
    text = ReadAssetFile(FullPath(path), path, kMaxDataFileBytes);
  } catch (const AssetFileNotFound&) {
    throw AssetFileNotFound(path, "", "file not found under " + root_);
  }
  return ParseDataText(text, path);
}

std::shared_ptr<Asset> AssetDatabase::Load(const std::string& path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second;
  if (loading_.count(path)) {
    // A template and the asset listing it may name each other; the real
    // copy comes after both are loaded.
    if (checking_ > 0) return nullptr;
    throw AssetLoadException(path, "", "the asset refers back to itself");
  }
  loading_.insert(path);
  // Takes the path out of loading_ on every exit, throws included; a path left behind would make
  // the next load look like a cycle.
  struct Done {
    std::unordered_set<std::string>& set;
    const std::string& p;
    ~Done() { set.erase(p); }
  } done{loading_, path};

  nlohmann::json j = ReadJson(path);
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    throw AssetLoadException(path, "/type", "an asset file needs a \"type\" name");
  std::string type = j["type"].get<std::string>();
  if (type == "Template") {
    if (!j.contains("root") || !j["root"].is_object())
      throw AssetLoadException(path, "/root", "a template needs a root object");
    for (auto it = j.begin(); it != j.end(); ++it)
      if (it.key() != "type" && it.key() != "root") throw AssetLoadException(path, "/" + it.key(), "unknown field");
    auto t = std::make_shared<Template>(j["root"]);
    t->assetPath_ = path;
    // Cached before the check, so that a template copying itself finds itself.
    cache_[path] = t;
    if (templateCheck_) {
      // A counter rather than a flag, since a check can load another template and start a check
      // inside this one.
      ++checking_;
      try {
        templateCheck_(*t);
      } catch (...) {
        --checking_;
        // Dropped so that a later load checks the file again instead of returning a refused
        // template.
        cache_.erase(path);
        throw;
      }
      --checking_;
    }
    return t;
  }
  std::shared_ptr<Asset> asset = types_.CreateAsset(type);
  if (!asset) throw AssetLoadException(path, "/type", "unknown asset type \"" + type + "\"");
  asset->assetPath_ = path;
  JsonLoadVisitor v(path, j, "", nullptr, this, {"type"});
  try {
    asset->Visit(v);
    v.Finish();
  } catch (const AssetLoadException& e) {
    // An asset's own check may not know its file.
    if (e.file().empty()) throw AssetLoadException(path, e.pointer(), e.reason());
    throw;
  } catch (const std::exception& e) {
    // An asset refusing its values: name the file and where it was reading.
    throw AssetLoadException(path, v.CurrentPointer(), e.what());
  }
  // Reached only when the visit and Finish did not throw, so a failed load leaves no half-filled
  // asset in the cache.
  cache_[path] = asset;
  return asset;
}

}  // namespace engine
