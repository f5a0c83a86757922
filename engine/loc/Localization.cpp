#include "engine/loc/Localization.h"

#include <algorithm>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/loop/Runtime.h"

namespace engine {
namespace {
std::unique_ptr<Localization>& Instance() {
  static std::unique_ptr<Localization> instance;
  return instance;
}
}  // namespace

Localization& Localization::Current() {
  auto& inst = Instance();
  if (!inst) {
    auto loc = std::make_unique<Localization>();
    Runtime& rt = Runtime::Current();
    loc->Load(kFile, rt.assets().ReadJson(kFile));
    inst = std::move(loc);
  }
  return *inst;
}

void Localization::Reset() { Instance().reset(); }

Localization& Localization::Install(const std::string& file, const nlohmann::json& table) {
  auto loc = std::make_unique<Localization>();
  loc->Load(file, table);
  Instance() = std::move(loc);
  return *Instance();
}

void Localization::Load(const std::string& file, const nlohmann::json& table) {
  if (!table.is_object() || !table.contains("languages") || !table["languages"].is_array() ||
      table["languages"].empty())
    throw AssetLoadException(file, "/languages", "expected a non-empty array of language codes");
  std::vector<std::string> languages;
  for (size_t i = 0; i < table["languages"].size(); ++i) {
    const auto& l = table["languages"][i];
    if (!l.is_string()) throw AssetLoadException(file, "/languages/" + std::to_string(i), "expected a language code");
    languages.push_back(l.get<std::string>());
  }
  if (!table.contains("terms") || !table["terms"].is_object())
    throw AssetLoadException(file, "/terms", "expected an object of terms");
  decltype(terms_) terms;
  for (auto it = table["terms"].begin(); it != table["terms"].end(); ++it) {
    if (!it->is_object()) throw AssetLoadException(file, "/terms/" + it.key(), "expected texts by language");
    for (auto t = it->begin(); t != it->end(); ++t) {
      if (std::find(languages.begin(), languages.end(), t.key()) == languages.end())
        throw AssetLoadException(file, "/terms/" + it.key() + "/" + t.key(), "language not in \"languages\"");
      if (!t->is_string()) throw AssetLoadException(file, "/terms/" + it.key() + "/" + t.key(), "expected a text");
      terms[it.key()][t.key()] = t->get<std::string>();
    }
  }
  languages_ = std::move(languages);
  language_ = languages_.front();
  terms_ = std::move(terms);
}

std::string Localization::GetTranslation(const std::string& term) {
  auto it = terms_.find(term);
  if (it == terms_.end()) return term;
  auto t = it->second.find(language_);
  return t == it->second.end() ? term : t->second;
}

void Localization::SetLanguage(const std::string& code) {
  if (std::find(languages_.begin(), languages_.end(), code) == languages_.end())
    throw ArgumentException("no language \"" + code + "\" in the localization table");
  language_ = code;
}

}  // namespace engine
