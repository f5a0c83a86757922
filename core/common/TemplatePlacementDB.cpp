/*
 * Finds placeable templates by the id stored in their own data. Both Ids and GetTemplate go
 * through PlacementId, which scans a template's component list on every call, as nothing is
 * cached.
 */
#include "core/common/TemplatePlacementDB.h"

#include "core/common/TemplatePlacement.h"
#include "engine/Exceptions.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/loop/Runtime.h"

namespace Quenvar::SDK {
namespace {

// Templates stay data until copied, so the marker's id is read from the
// root's component list rather than from a live component.
std::string PlacementId(const engine::Template& t) {
  const engine::ComponentType* type =
      engine::Runtime::Current().types().FindComponent(typeid(TemplatePlacement));
  const nlohmann::json& root = t.root();
  auto components = root.find("components");
  // With the component class unregistered, type is null and the search is skipped, so the call
  // ends in the same exception as a template without the marker.
  if (type && components != root.end() && components->is_array()) {
    for (std::size_t i = 0; i < components->size(); ++i) {
      const nlohmann::json& c = (*components)[i];
      auto name = c.find("type");
      if (name == c.end() || !name->is_string() || name->get<std::string>() != type->name) continue;
      auto id = c.find("id");
      // A marker without an id counts as having an empty one, while an id of another type is a
      // load error. The first matching component decides.
      if (id == c.end()) return {};
      if (!id->is_string())
        throw engine::AssetLoadException(t.assetPath(), "/root/components/" + std::to_string(i) + "/id",
                                         "expected a string");
      return id->get<std::string>();
    }
  }
  throw engine::NullReferenceException("template " + t.assetPath() + " has no TemplatePlacement on its root");
}

}  // namespace

void TemplatePlacementDB::Visit(engine::FieldVisitor& v) { engine::Field(v, "entries", entries); }

std::vector<std::string> TemplatePlacementDB::Ids() const {
  std::vector<std::string> ids;
  // Unset entries are skipped, so for A, unset, B the result has two ids and its indexes do not
  // line up with Templates().
  for (const auto& entry : entries)
    if (entry) ids.push_back(PlacementId(*entry));
  return ids;
}

const engine::Template& TemplatePlacementDB::GetTemplate(const std::string& id) const {
  for (const auto& entry : entries)
    if (entry && PlacementId(*entry) == id) return *entry;
  throw engine::InvalidOperationException("Sequence contains no matching element");
}

}  // namespace Quenvar::SDK
