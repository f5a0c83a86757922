/*
 * Keeps one process-wide translation table, read from a JSON file on first use or installed
 * directly, and looks terms up in it by language. Both routes fill a fresh object through the same
 * checked load before it takes the shared slot. The language list has to be loaded before a locale
 * is resolved, because its first entry is the fallback for unmatched locales as well as for
 * missing texts.
 */
#include "engine/loc/Localization.h"

#include <algorithm>
#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/loc/CategoryLocale.h"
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
    loc->UseProcessLocale();
    // Stored only once loading has succeeded: after a throw the slot is still empty, and the next
    // call tries again.
    inst = std::move(loc);
  }
  return *inst;
}

// Destroys the shared table, so references from `Current` or `Install` must not be kept across
// this call.
void Localization::Reset() { Instance().reset(); }

Localization& Localization::Install(const std::string& file, const nlohmann::json& table) {
  auto loc = std::make_unique<Localization>();
  loc->Load(file, table);
  // Loading came first, so a bad table throws while the previous one stays in place; from here on,
  // references to the previous one dangle.
  Instance() = std::move(loc);
  return *Instance();
}

void Localization::Load(const std::string& file, const nlohmann::json& table) {
  if (!table.is_object() || !table.contains("languages") || !table["languages"].is_array() ||
      table["languages"].empty())
    throw AssetLoadException(file, "/languages", "expected a non-empty array of language codes");
  // Languages and terms are collected in locals and moved into the members only after every check
  // has passed, so a throw leaves the object as it was.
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
  // Loading always returns to the default language; a language chosen earlier has to be set again.
  language_ = languages_.front();
  terms_ = std::move(terms);
}

std::string Localization::GetTranslation(const std::string& term) {
  auto it = terms_.find(term);
  if (it == terms_.end()) return term;
  if (auto t = it->second.find(language_); t != it->second.end()) return t->second;
  // With languages ["en", "de"] and "de" current, a term that has only an "en" text reads as that
  // text.
  if (auto t = it->second.find(defaultLanguage()); t != it->second.end()) return t->second;
  return term;
}

std::string Localization::MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang) {
  return CategoryLocale(lcAll, lcMessages, lang);
}

std::string Localization::LanguageOfLocale(const std::string& locale) const {
  // language[_TERRITORY][.codeset][@modifier]
  std::string name = locale.substr(0, locale.find_first_of(".@"));
  auto listed = [&](const std::string& code) {
    return !code.empty() && std::find(languages_.begin(), languages_.end(), code) != languages_.end();
  };
  if (name == "C" || name == "POSIX") return defaultLanguage();
  if (listed(name)) return name;
  // "de_DE.UTF-8" is cut to "de_DE" and, when that is not listed, to "de". An empty locale stays
  // empty here, which `listed` rejects, so it ends at the default language.
  std::string language = name.substr(0, name.find('_'));
  return listed(language) ? language : defaultLanguage();
}

void Localization::UseProcessLocale() { language_ = LanguageOfLocale(ProcessCategoryLocale("LC_MESSAGES")); }

void Localization::SetLanguage(const std::string& code) {
  if (std::find(languages_.begin(), languages_.end(), code) == languages_.end())
    throw ArgumentException("no language \"" + code + "\" in the localization table");
  language_ = code;
}

}  // namespace engine
