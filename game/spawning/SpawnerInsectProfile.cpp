#include "game/spawning/SpawnerInsectProfile.h"

#include "engine/Exceptions.h"

namespace Quenvar::Game {

std::unordered_map<InsectTypeId, std::shared_ptr<engine::Template>> SpawnerInsectProfile::GetAsDictionary()
    const {
  std::unordered_map<InsectTypeId, std::shared_ptr<engine::Template>> byType;
  byType.reserve(entries.size());
  for (const Entry& entry : entries)
    if (!byType.emplace(entry.typeId, entry.insectTemplate.shared()).second)
      throw engine::ArgumentException("insect type " + ToString(entry.typeId) +
                                      " is listed twice in the profile");
  return byType;
}

}  // namespace Quenvar::Game
