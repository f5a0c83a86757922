#include "game/levels/WorldData.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetLoadException.h"

namespace Quenvar::Game {

namespace {

// The registered name of SpawnerLine (GameTypes.cpp): templates stay data
// until a world is created, so the lines are found in the file form.
constexpr const char* kSpawnerLineType = "SpawnerLine";
constexpr std::int64_t kLineSlots = 16;

/// The `index` of every SpawnerLine in a template's tree, wherever it sits:
/// every component of a copy is injected, active or not, so each registers.
void CollectLines(const std::string& file, const nlohmann::json& object, const std::string& at,
                  std::vector<std::int32_t>& lines) {
  if (!object.is_object()) return;
  if (auto components = object.find("components"); components != object.end() && components->is_array()) {
    for (std::size_t i = 0; i < components->size(); ++i) {
      const nlohmann::json& c = (*components)[i];
      if (!c.is_object()) continue;
      auto type = c.find("type");
      if (type == c.end() || !type->is_string() || type->get<std::string>() != kSpawnerLineType) continue;
      std::int64_t index = 0;  // the component's default
      const std::string indexAt = at + "/components/" + std::to_string(i) + "/index";
      if (auto found = c.find("index"); found != c.end()) {
        if (!found->is_number_integer())
          throw engine::AssetLoadException(file, indexAt, "expected an integer");
        index = found->get<std::int64_t>();
      }
      if (index < 0 || index >= kLineSlots)
        throw engine::AssetLoadException(file, indexAt,
                                         "spawn line index " + std::to_string(index) + " outside 0 to 15");
      lines.push_back(static_cast<std::int32_t>(index));
    }
  }
  if (auto children = object.find("children"); children != object.end() && children->is_array())
    for (std::size_t i = 0; i < children->size(); ++i)
      CollectLines(file, (*children)[i], at + "/children/" + std::to_string(i), lines);
}

std::string Joined(std::vector<std::int32_t> values) {
  std::sort(values.begin(), values.end());
  values.erase(std::unique(values.begin(), values.end()), values.end());
  std::string out;
  for (std::int32_t v : values) out += (out.empty() ? "" : ", ") + std::to_string(v);
  return out;
}

}  // namespace

void WorldData::CheckPlayable() const {
  const std::string& world = assetPath();
  if (!template_) throw engine::AssetLoadException(world, "/template", "a world needs its template");
  if (!spawnerSequence)
    throw engine::AssetLoadException(world, "/spawnerSequence", "a world needs its schedule");
  if (!spawnerInsectProfile)
    throw engine::AssetLoadException(world, "/spawnerInsectProfile", "a world needs its insect profile");

  const ::Quenvar::Game::SpawnerInsectProfile& profile = *spawnerInsectProfile;
  std::set<InsectTypeId> listed, withTemplate;
  for (std::size_t i = 0; i < profile.entries.size(); ++i) {
    const auto& entry = profile.entries[i];
    if (!listed.insert(entry.typeId).second)
      throw engine::AssetLoadException(profile.assetPath(), "/entries/" + std::to_string(i) + "/typeId",
                                       "insect type " + ToString(entry.typeId) + " is listed twice");
    if (entry.insectTemplate) withTemplate.insert(entry.typeId);
  }

  std::vector<std::int32_t> lines;
  CollectLines(template_->assetPath(), template_->root(), "/root", lines);

  const ::Quenvar::Game::SpawnerSequence& schedule = *spawnerSequence;
  const std::string ofWorld = " of the world " + world;
  for (std::size_t i = 0; i < schedule.entries.size(); ++i) {
    const SpawnerEntry& e = schedule.entries[i];
    const std::string at = "/entries/" + std::to_string(i);
    if (e.typeId != InsectTypeId::Empty && !withTemplate.count(e.typeId))
      throw engine::AssetLoadException(schedule.assetPath(), at + "/typeId",
                                       "insect type " + ToString(e.typeId) +
                                           " has no template in the insect profile " + profile.assetPath() +
                                           ofWorld);
    if (e.spawnIndex >= 0 && std::find(lines.begin(), lines.end(), e.spawnIndex) == lines.end())
      throw engine::AssetLoadException(
          schedule.assetPath(), at + "/spawnIndex",
          "spawn line " + std::to_string(e.spawnIndex) + " is not in the template " + template_->assetPath() +
              ofWorld + (lines.empty() ? ", which has none" : ", which has lines " + Joined(lines)));
    if (e.spawnIndex < 0 && lines.empty())
      throw engine::AssetLoadException(
          schedule.assetPath(), at + "/spawnIndex",
          "any spawn line, but the template " + template_->assetPath() + ofWorld + " has none");
  }
}

void WorldListLoop::CheckWorlds() const {
  if (levels.empty() && levelsLoop.empty())
    throw engine::AssetLoadException(assetPath(), "/levels", "the world list holds no world");
  std::set<const WorldData*> checked;
  for (const auto* part : {&levels, &levelsLoop}) {
    const std::string name = part == &levels ? "/levels/" : "/levelsLoop/";
    for (std::size_t i = 0; i < part->size(); ++i) {
      const WorldData* world = (*part)[i].get();
      if (!world)
        throw engine::AssetLoadException(assetPath(), name + std::to_string(i), "the entry names no world");
      if (checked.insert(world).second) world->CheckPlayable();
    }
  }
}

}  // namespace Quenvar::Game
