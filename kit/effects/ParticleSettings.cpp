/*
 * Loads the effect rows and rejects, with the path of the offending row, templates that could not
 * be played. The check reads the template's JSON tree, so no object has to be built for it.
 */
#include "kit/effects/ParticleSettings.h"

#include <string>

#include "engine/assets/AssetLoadException.h"

namespace Quenvar::SDK {
namespace {

// Registered names (KitTypes.cpp, the engine's types): templates stay data
// until the pools copy them.
bool Holds(const nlohmann::json& object, const char* type, bool deep) {
  if (!object.is_object()) return false;
  if (auto c = object.find("components"); c != object.end() && c->is_array())
    for (const auto& component : *c)
      if (component.is_object() && component.value("type", "") == type) return true;
  // A shallow search stops at the object's own components.
  if (!deep) return false;
  if (auto ch = object.find("children"); ch != object.end() && ch->is_array())
    for (const auto& child : *ch)
      if (Holds(child, type, true)) return true;
  return false;
}

}  // namespace

void ParticleSettings::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "configs", configs, 16);
  // The checks apply to loading only; other visitors just see the fields.
  if (!v.IsLoading()) return;
  for (std::size_t i = 0; i < configs.size(); ++i) {
    const engine::Template* t = configs[i].template_.get();
    if (!t)
      throw engine::AssetLoadException("", "/configs/" + std::to_string(i) + "/template", "an effect needs a template");
    const nlohmann::json& root = t->root();
    // A controller counts at any depth, a particle system only on the root: a template with its
    // only system on a child and no controller is refused.
    if (!Holds(root, "ParticleController", true) && !Holds(root, "ParticleSystem", false))
      throw engine::AssetLoadException("", "/configs/" + std::to_string(i) + "/template",
                                       "the effect " + t->assetPath() +
                                           " has neither a ParticleController nor a ParticleSystem on its root");
  }
}

}  // namespace Quenvar::SDK
