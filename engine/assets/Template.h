#pragma once
#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"

namespace engine {

/// A scene-object template (the engine's prefab): one object tree kept as
/// data and copied into a scene by the container's `InstantiateTemplate`.
/// File form: {"type": "Template", "root": {object}}.
class Template final : public Asset {
 public:
  Template() = default;
  explicit Template(nlohmann::json root) : root_(std::move(root)) {}
  const nlohmann::json& root() const { return root_; }

 private:
  friend class AssetDatabase;
  nlohmann::json root_;
};

}  // namespace engine
