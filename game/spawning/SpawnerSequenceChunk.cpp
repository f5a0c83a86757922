#include "game/spawning/SpawnerSequenceChunk.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>

#include "core/common/AssetDB.h"
#include "core/common/ListExtensions.h"
#include "core/common/PCGHash.h"
#include "engine/Exceptions.h"

namespace Quenvar::Game {

namespace {

constexpr std::uint64_t kIncrement = 987654321;

std::string ShortestText(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

/// "{types}_{largest max delay}_{size}", e.g. "SmallAnt-BigAnt_2.5_6".
std::string ResultName(const std::vector<SpawnerSequenceChunk::SpawnerConfig>& configs, std::int32_t size) {
  std::vector<InsectTypeId> types;
  float maxDelay = 0;
  for (std::size_t i = 0; i < configs.size(); ++i) {
    if (std::find(types.begin(), types.end(), configs[i].typeId) == types.end())
      types.push_back(configs[i].typeId);
    maxDelay = i == 0 ? configs[i].delay.y : std::max(maxDelay, configs[i].delay.y);
  }
  std::string name;
  for (std::size_t i = 0; i < types.size(); ++i) name += (i == 0 ? "" : "-") + ToString(types[i]);
  return name + "_" + ShortestText(maxDelay) + "_" + std::to_string(size);
}

}  // namespace

void SpawnerSequenceChunk::BuildResult() {
  ::Quenvar::SDK::PCGHash random(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)), kIncrement);
  random.Next();

  std::vector<SpawnerConfig> pool;
  for (const SpawnerConfig& config : configs)
    ::Quenvar::SDK::ListExtensions::AddMultiple(pool, config, config.probability);

  // Keys drawn in pool order; a stable sort keeps pool order on equal keys.
  std::vector<std::pair<std::uint32_t, std::size_t>> keyed;
  keyed.reserve(pool.size());
  for (std::size_t i = 0; i < pool.size(); ++i) keyed.emplace_back(random.Next(), i);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });

  if (size > 0 && pool.empty())
    throw engine::IndexOutOfRangeException("spawner chunk of size " + std::to_string(size) +
                                           " has no weighted row");
  std::vector<SpawnerEntry> built;
  if (size > 0) built.reserve(static_cast<std::size_t>(size));
  for (std::int32_t i = 0; i < size; ++i) {
    const SpawnerConfig& row = pool[keyed[static_cast<std::size_t>(i) % keyed.size()].second];
    built.push_back({random.Range(row.delay.x, row.delay.y), row.typeId, 0});
  }
  entries = std::move(built);
  ::Quenvar::SDK::AssetDB::Rename(*this, ResultName(configs, size));
}

}  // namespace Quenvar::Game
