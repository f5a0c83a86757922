#include "engine/platform/PlayerPrefs.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/Exceptions.h"
#include "engine/assets/AssetFile.h"
#include "engine/assets/JsonLimits.h"
#include "engine/log/Log.h"
#include "engine/platform/Application.h"

namespace engine {

namespace {

struct Store {
  std::string folder;
  nlohmann::json values = nlohmann::json::object();
};

std::optional<Store>& Cached() {
  static std::optional<Store> store;
  return store;
}

std::filesystem::path FileIn(const std::string& folder) { return std::filesystem::path(folder) / "prefs.json"; }

Store& Loaded() {
  auto& cached = Cached();
  const std::string& folder = Application::persistentDataPath();
  if (cached && cached->folder == folder) return *cached;
  cached.emplace();
  cached->folder = folder;
  std::error_code ec;
  if (!std::filesystem::exists(FileIn(folder), ec)) return *cached;
  try {
    // A regular file of at most 1 MiB, never waited on (a named pipe there would hang the start).
    const std::string file = FileIn(folder).string();
    nlohmann::json j = ParseDataText(ReadAssetFile(file, file, kMaxDataFileBytes), file);
    if (j.is_object()) cached->values = std::move(j);
    else Log::Warning("preferences " + FileIn(folder).string() + ": not an object; starting empty");
  } catch (const std::exception& e) {
    Log::Warning("preferences " + FileIn(folder).string() + " cannot be read (" + e.what() + "); starting empty");
  }
  return *cached;
}

void Write(const Store& s) {
  std::filesystem::path file = FileIn(s.folder);
  std::filesystem::path temp = file;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::trunc);
    if (!out) throw SystemException("cannot write the preferences " + temp.string());
    out << s.values.dump();
    if (!out.flush()) throw SystemException("cannot write the preferences " + temp.string());
  }
  std::error_code ec;
  std::filesystem::rename(temp, file, ec);
  if (ec) throw SystemException("cannot replace the preferences " + file.string() + ": " + ec.message());
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Loaded().values.contains(key); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
  const auto& v = Loaded().values;
  auto it = v.find(key);
  return it != v.end() && it->is_number_integer() ? it->get<int>() : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
  Store& s = Loaded();
  s.values[key] = value;
  Write(s);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  const auto& v = Loaded().values;
  auto it = v.find(key);
  return it != v.end() && it->is_string() ? it->get<std::string>() : defaultValue;
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
  Store& s = Loaded();
  s.values[key] = value;
  Write(s);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
  Store& s = Loaded();
  if (s.values.erase(key)) Write(s);
}

void PlayerPrefs::Reload() { Cached().reset(); }

}  // namespace engine
