/*
 * Reads the project file into scene paths, 32 layer name slots, one collision mask per layer and a
 * list of tags, and throws at the first entry that does not fit. Layers are read before the
 * ignored pairs, because the pairs are resolved through the same name lookup that builds layer
 * masks. Bit n of a mask stands for layer n.
 */
#include "engine/loop/Project.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetFile.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/JsonLimits.h"

namespace engine {

int Project::NameToLayer(const std::string& name) const {
  // Unused slots hold empty names and are skipped, so an empty name gives -1 instead of matching
  // the first unused layer.
  for (int i = 0; i < 32; ++i)
    if (!layers[static_cast<size_t>(i)].empty() && layers[static_cast<size_t>(i)] == name) return i;
  return -1;
}

std::uint32_t Project::GetMask(const std::vector<std::string>& names) const {
  std::uint32_t mask = 0;
  for (const auto& n : names) {
    int layer = NameToLayer(n);
    if (layer < 0) throw ArgumentException("unknown layer \"" + n + "\"");
    // Layers 0 and 3 give 1 | 8 = 9. A repeated name changes nothing, and an empty list gives 0.
    mask |= 1u << layer;
  }
  return mask;
}

Project Project::Default() {
  Project p;
  p.layers[0] = "Default";
  p.collisionMask.fill(0xffffffffu);
  return p;
}

Project Project::Load(const std::string& file) {
  nlohmann::json j = ParseDataText(ReadAssetFile(file, file, kMaxDataFileBytes), file);
  Project p;
  p.collisionMask.fill(0xffffffffu);
  // Returns a reference into `j`, which must stay alive and unmodified while the result is used. A
  // root that is not an object contains no key, so it fails here as well.
  auto need = [&](const char* key, auto check, const char* what) -> const nlohmann::json& {
    if (!j.contains(key) || !check(j[key])) throw AssetLoadException(file, std::string("/") + key, what);
    return j[key];
  };
  const auto& scenes = need("scenes", [](const nlohmann::json& v) { return v.is_array(); }, "expected an array of scene paths");
  for (size_t i = 0; i < scenes.size(); ++i) {
    if (!scenes[i].is_string()) throw AssetLoadException(file, "/scenes/" + std::to_string(i), "expected a path");
    p.scenes.push_back(scenes[i].get<std::string>());
  }
  const auto& layers = need("layers", [](const nlohmann::json& v) { return v.is_object(); }, "expected an object of layer numbers by name");
  for (auto it = layers.begin(); it != layers.end(); ++it) {
    // The range is checked in 64 bits before the narrowing to int below; 4294967296 could
    // otherwise turn into layer 0.
    if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31)
      throw AssetLoadException(file, "/layers/" + it.key(), "expected a layer number from 0 to 31");
    p.layers[static_cast<size_t>(it->get<int>())] = it.key();
  }
  if (j.contains("ignoreCollisions")) {
    // Pairs of layer names that do not collide; every other pair does.
    const auto& pairs = j["ignoreCollisions"];
    if (!pairs.is_array()) throw AssetLoadException(file, "/ignoreCollisions", "expected an array of name pairs");
    for (size_t i = 0; i < pairs.size(); ++i) {
      std::string at = "/ignoreCollisions/" + std::to_string(i);
      const auto& pr = pairs[i];
      if (!pr.is_array() || pr.size() != 2 || !pr[0].is_string() || !pr[1].is_string())
        throw AssetLoadException(file, at, "expected two layer names");
      int a = p.NameToLayer(pr[0].get<std::string>()), b = p.NameToLayer(pr[1].get<std::string>());
      if (a < 0 || b < 0) throw AssetLoadException(file, at, "unknown layer name");
      // Both directions are cleared to keep the masks symmetric: ignoring layers 3 and 5 clears
      // bit 5 in mask 3 (0xffffffdf) and bit 3 in mask 5 (0xfffffff7).
      p.collisionMask[static_cast<size_t>(a)] &= ~(1u << b);
      p.collisionMask[static_cast<size_t>(b)] &= ~(1u << a);
    }
  }
  if (j.contains("tags")) {
    if (!j["tags"].is_array()) throw AssetLoadException(file, "/tags", "expected an array of names");
    for (std::size_t i = 0; i < j["tags"].size(); ++i) {
      if (!j["tags"][i].is_string()) throw AssetLoadException(file, "/tags/" + std::to_string(i), "expected a name");
      p.tags.push_back(j["tags"][i].get<std::string>());
    }
  }
  // Rejecting other keys turns a misspelled optional field, such as "tag", into an error instead
  // of a setting silently ignored.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "scenes" && it.key() != "layers" && it.key() != "ignoreCollisions" && it.key() != "tags")
      throw AssetLoadException(file, "/" + it.key(), "unknown field");
  return p;
}

}  // namespace engine
