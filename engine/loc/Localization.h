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
class Localization {
 public:
  /// The table's file under the assets folder.
  static constexpr const char* kFile = "localization/terms.json";
  /// The table of the running program, read on first use; throws
  /// AssetLoadException on a bad file.
  static Localization& Current();

  /// The term's text in the current language; a term without a translation
  /// reads as the term itself, so it shows on screen.
  std::string GetTranslation(const std::string& term);
  const std::string& language() const { return language_; }
  /// Throws ArgumentException for a language the table does not have.
  void SetLanguage(const std::string& code);
  const std::vector<std::string>& languages() const { return languages_; }

  /// Reads a table; throws AssetLoadException naming file and pointer.
  void Load(const std::string& file, const nlohmann::json& table);
  /// Makes a table the current one (tests, tools).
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
