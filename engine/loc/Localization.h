#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace engine {

/// The localization package: translated texts of terms in the current
/// language, from assets/localization/terms.json:
/// {"languages": ["en", ...], "terms": {"<term>": {"en": "...", ...}}}.
/// The first listed language is the default one.
class Localization {
 public:
  /// The table's file under the assets folder.
  static constexpr const char* kFile = "localization/terms.json";
  /// The table of the running program, read on first use, in the language
  /// of the process locale (see UseProcessLocale); throws
  /// AssetLoadException on a bad file.
  static Localization& Current();

  /// The term's text in the current language, else in the default
  /// language; a term without either reads as the term itself, so it
  /// shows on screen.
  std::string GetTranslation(const std::string& term);
  const std::string& language() const { return language_; }
  /// The first listed language.
  const std::string& defaultLanguage() const { return languages_.front(); }
  /// Throws ArgumentException for a language the table does not have.
  void SetLanguage(const std::string& code);
  const std::vector<std::string>& languages() const { return languages_; }

  /// The locale that decides the language, by POSIX precedence: the first
  /// set and non-empty of `LC_ALL`, `LC_MESSAGES`, `LANG` (null for unset).
  static std::string MessagesLocale(const char* lcAll, const char* lcMessages, const char* lang);
  /// The table's language for a locale such as "de_DE.UTF-8" or "de@euro":
  /// the whole "language_TERRITORY" when the table lists it, else the
  /// language alone; the default language for "C", "POSIX", an empty
  /// locale or a language the table lacks.
  std::string LanguageOfLocale(const std::string& locale) const;
  /// Sets the language from this process's environment (MessagesLocale
  /// over `LC_ALL`, `LC_MESSAGES`, `LANG`).
  void UseProcessLocale();

  /// Reads a table; throws AssetLoadException naming file and pointer.
  void Load(const std::string& file, const nlohmann::json& table);
  /// Makes a table the current one, in its default language (tests, tools).
  static Localization& Install(const std::string& file, const nlohmann::json& table);
  /// Forgets the table so the next use reads the file again.
  static void Reset();

 private:
  std::vector<std::string> languages_;
  std::string language_;
  std::unordered_map<std::string, std::unordered_map<std::string, std::string>> terms_;
};

/// A component listing localization terms of its object (what the UI on it shows).
class LocalizeTerms : public Component {
 public:
  std::vector<std::string> terms;
  void Visit(FieldVisitor& v) override { Field(v, "terms", terms); }
};

}  // namespace engine
