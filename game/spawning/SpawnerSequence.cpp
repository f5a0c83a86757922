#include "game/spawning/SpawnerSequence.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "core/common/AssetDB.h"
#include "core/common/Int32Text.h"
#include "core/common/PCGHash.h"
#include "engine/Exceptions.h"
#include "game/spawning/SpawnerSequenceChunk.h"

namespace Quenvar::Game {

namespace {

constexpr std::uint64_t kIncrement = 987654321;

}  // namespace

// "0,2,5" → {0, 2, 5}; empty parts are kept, so they fail to parse.
std::vector<std::int32_t> SpawnerSequence::ParseSpawnIndexes(std::string_view text) {
  std::vector<std::int32_t> indexes;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string_view part =
        text.substr(start, comma == std::string_view::npos ? text.npos : comma - start);
    try {
      indexes.push_back(::Quenvar::SDK::Int32Text::Parse(part));
    } catch (const engine::OverflowException& e) {
      throw engine::OverflowException(std::string("spawnIndex \"") + std::string(text) + "\": " + e.what());
    } catch (const engine::SystemException& e) {
      throw engine::SystemException(std::string("spawnIndex \"") + std::string(text) + "\": " + e.what());
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return indexes;
}

std::optional<std::string> SpawnerSequence::SpawnLineRefusal(std::int32_t line,
                                                             std::optional<std::size_t> entry) {
  if (line < kSpawnLineSlots) return std::nullopt;
  return "spawn line " + std::to_string(line) + (entry ? " (entry " + std::to_string(*entry) + ")" : "") +
         " is above the last line " + std::to_string(kSpawnLineSlots - 1) + "; a negative line means any";
}

void SpawnerSequence::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "seed", seed);
  engine::Field(v, "configs", configs, 1000);
  engine::Field(v, "entries", entries, 10000);
  if (!v.IsLoading()) return;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const std::optional<std::string> refusal = SpawnLineRefusal(entries[i].spawnIndex, i);
    if (!refusal) continue;
    const std::string& reason = *refusal;
    // The designer wrote the line in a row: name the row that yields entry i.
    std::size_t yielded = 0;
    for (std::size_t row = 0; row < configs.size(); ++row) {
      yielded += static_cast<std::size_t>(std::max(configs[row].amount, 0));
      if (i < yielded) v.Refuse(("/configs/" + std::to_string(row) + "/spawnIndex").c_str(), reason);
    }
    v.Refuse(("/entries/" + std::to_string(i) + "/spawnIndex").c_str(), reason);
  }
}

const SpawnerEntry& SpawnerSequence::Get(std::int32_t index) const {
  if (index < 0 || index >= Size())
    throw engine::IndexOutOfRangeException("spawn entry " + std::to_string(index) +
                                           " is outside a schedule of " + std::to_string(Size()));
  return entries[static_cast<std::size_t>(index)];
}

std::int32_t SpawnerSequence::SizeNonEmpty() const {
  return static_cast<std::int32_t>(std::count_if(
      entries.begin(), entries.end(), [](const SpawnerEntry& e) { return e.typeId != InsectTypeId::Empty; }));
}

std::vector<std::int32_t> SpawnerSequence::GetSpawnerIndexes() const {
  std::vector<std::int32_t> indexes;
  for (const SpawnerEntry& e : entries)
    if (e.spawnIndex >= 0 && std::find(indexes.begin(), indexes.end(), e.spawnIndex) == indexes.end())
      indexes.push_back(e.spawnIndex);
  return indexes;
}

void SpawnerSequence::Refresh() {
  ::Quenvar::SDK::PCGHash random(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)), kIncrement);
  std::vector<SpawnerEntry> expanded;
  for (const Config& config : configs) {
    if (config.amount < 1) continue;
    for (std::int32_t n = 0; n < config.amount; ++n) {
      const std::vector<std::int32_t> lines = ParseSpawnIndexes(config.spawnIndex);
      InsectTypeId type = InsectTypeId::Empty;
      if (!config.ids.empty())
        type = config.ids[static_cast<std::size_t>(random.Range(0, static_cast<int>(config.ids.size()) - 1))];
      const std::int32_t line =
          lines[static_cast<std::size_t>(random.Range(0, static_cast<int>(lines.size()) - 1))];
      const float delay = random.Range(config.delay.x, config.delay.y);
      expanded.push_back({delay, type, line});
    }
  }
  entries = std::move(expanded);
}

void SpawnerSequence::FullRefresh() {
  for (const auto& chunk : ::Quenvar::SDK::AssetDB::GetAllByType<SpawnerSequenceChunk>())
    chunk->BuildResult();
  for (const auto& sequence : ::Quenvar::SDK::AssetDB::GetAllByType<SpawnerSequence>()) sequence->Refresh();
}

}  // namespace Quenvar::Game
