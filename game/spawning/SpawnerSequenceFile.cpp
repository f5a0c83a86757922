#include "game/spawning/SpawnerSequenceFile.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "core/common/PCGHash.h"
#include "engine/Exceptions.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/JsonLoadVisitor.h"

namespace Quenvar::Game {

namespace {

constexpr const char* kType = "SpawnerSequence";

template <class Json>
Json Parse(const std::string& file, const std::string& text) {
  try {
    return Json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    throw engine::AssetLoadException(file, "", std::string("not valid JSON: ") + e.what());
  }
}

std::string NumberText(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, end);
  // Files are read through double: keep the shortest text only when it reads
  // back as the same float; nine digits always do.
  if (ec != std::errc() || nlohmann::json::parse(text).get<float>() != value) {
    std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(value));
    text = buffer;
  }
  return text;
}

/// One line: {"a": 1, "b": [2, 3]}.
void Inline(const nlohmann::ordered_json& value, std::string& out) {
  if (value.is_object() && !value.empty()) {
    out += '{';
    const char* separator = "";
    for (auto it = value.begin(); it != value.end(); ++it) {
      out += separator;
      out += nlohmann::json(it.key()).dump();
      out += ": ";
      Inline(it.value(), out);
      separator = ", ";
    }
    out += '}';
  } else if (value.is_array() && !value.empty()) {
    out += '[';
    const char* separator = "";
    for (const auto& element : value) {
      out += separator;
      Inline(element, out);
      separator = ", ";
    }
    out += ']';
  } else {
    out += value.dump();
  }
}

std::string EntriesText(const std::string& file, const std::vector<SpawnerEntry>& entries) {
  if (entries.empty()) return "[]";
  std::string out = "[\n";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SpawnerEntry& e = entries[i];
    if (!std::isfinite(e.delay))
      throw engine::AssetLoadException(file, "/entries/" + std::to_string(i) + "/delay",
                                       "the rows expand to a delay that is not a finite number");
    out += "    {\"delay\": " + NumberText(e.delay) +
           ", \"typeId\": " + std::to_string(static_cast<std::int32_t>(e.typeId)) +
           ", \"spawnIndex\": " + std::to_string(e.spawnIndex) + "}";
    out += i + 1 < entries.size() ? ",\n" : "\n";
  }
  return out + "  ]";
}

/// Refresh stops at the first row it cannot expand without saying which;
/// each row is tried here with the same parser and generator, in the same
/// order (lines before delay), so the report names the row and its field.
void CheckRows(const std::string& file, const SpawnerSequence& sequence) {
  for (std::size_t i = 0; i < sequence.configs.size(); ++i) {
    const SpawnerSequence::Config& row = sequence.configs[i];
    if (row.amount < 1) continue;  // Refresh skips it
    const std::string at = "/configs/" + std::to_string(i);
    std::vector<std::int32_t> lines;
    try {
      lines = SpawnerSequence::ParseSpawnIndexes(row.spawnIndex);
    } catch (const engine::SystemException& e) {
      throw engine::AssetLoadException(file, at + "/spawnIndex", e.what());
    }
    for (std::int32_t line : lines)
      if (auto refusal = SpawnerSequence::SpawnLineRefusal(line))
        throw engine::AssetLoadException(file, at + "/spawnIndex", *refusal);
    try {
      ::Quenvar::SDK::PCGHash probe(0, 0);
      probe.Range(row.delay.x, row.delay.y);
    } catch (const engine::SystemException& e) {
      throw engine::AssetLoadException(file, at + "/delay",
                                       "minimum " + NumberText(row.delay.x) + " above maximum " +
                                           NumberText(row.delay.y) + ": " + e.what());
    }
  }
}

}  // namespace

SpawnerSequence SpawnerSequenceFile::Read(const std::string& file, const std::string& text) {
  const nlohmann::json j = Parse<nlohmann::json>(file, text);
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string())
    throw engine::AssetLoadException(file, "/type", "an asset file needs a \"type\" name");
  if (j["type"] != kType)
    throw engine::AssetLoadException(
        file, "/type",
        "a schedule file is a \"SpawnerSequence\", not \"" + j["type"].get<std::string>() + "\"");
  SpawnerSequence sequence;
  engine::JsonLoadVisitor visitor(file, j, "", nullptr, nullptr, {"type"});
  sequence.Visit(visitor);
  visitor.Finish();
  return sequence;
}

std::string SpawnerSequenceFile::Expand(const std::string& file, const std::string& text) {
  SpawnerSequence sequence = Read(file, text);
  CheckRows(file, sequence);
  try {
    sequence.Refresh();
  } catch (const engine::SystemException& e) {
    throw engine::AssetLoadException(file, "/configs", e.what());
  }

  // The other fields are written back from the file's own values, in its order.
  const auto document = Parse<nlohmann::ordered_json>(file, text);
  std::string out = "{\n";
  bool wroteEntries = false;
  const char* separator = "";
  auto field = [&](const std::string& key, const std::string& value) {
    out += separator;
    out += "  " + nlohmann::json(key).dump() + ": " + value;
    separator = ",\n";
  };
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (it.key() == "entries") {
      field("entries", EntriesText(file, sequence.entries));
      wroteEntries = true;
    } else if (it.value().is_array() && !it.value().empty()) {
      std::string rows = "[\n";
      for (std::size_t i = 0; i < it.value().size(); ++i) {
        rows += "    ";
        Inline(it.value()[i], rows);
        rows += i + 1 < it.value().size() ? ",\n" : "\n";
      }
      field(it.key(), rows + "  ]");
    } else {
      std::string value;
      Inline(it.value(), value);
      field(it.key(), value);
    }
  }
  if (!wroteEntries) field("entries", EntriesText(file, sequence.entries));
  out += "\n}\n";

  if (Read(file, out).entries != sequence.entries)
    throw engine::InvalidOperationException(file + ": the written entries do not read back as expanded");
  return out;
}

}  // namespace Quenvar::Game
