// The shipped texts: the terms table is complete in every language, the
// scenes' labels come from terms, and the game speaks the locale's language.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/loc/Localization.h"
#include "engine/loc/Localize.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/hud/LocalizationTerms.h"
#include "support/GameScene.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

nlohmann::json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in);
}

const nlohmann::json& Table() {
  static const nlohmann::json table =
      ReadJson(fs::path(build_settings::kAssetsDir) / "localization" / "terms.json");
  return table;
}

TEST(ShippedTexts, EveryTermHasATextInEveryLanguage) {
  const nlohmann::json& table = Table();
  std::vector<std::string> languages = table.at("languages");
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(languages.front(), "en");
  for (auto it = table.at("terms").begin(); it != table.at("terms").end(); ++it)
    for (const std::string& language : languages) {
      ASSERT_TRUE(it->contains(language)) << "term \"" << it.key() << "\" has no " << language;
      EXPECT_FALSE(it->at(language).get<std::string>().empty()) << it.key() << " / " << language;
    }
  namespace G = Quenvar::Game;
  for (const char* term :
       {G::LocalizationTermNames::spriteSpeed, G::LocalizationTermNames::spriteCoin,
        G::LocalizationTermNames::Level, G::LocalizationTermNames::unlock, G::LocalizationTermNames::max,
        G::LocalizationTermNames::tuto_upgrade_hammer, G::LocalizationTermNames::tuto_upgrade_force,
        G::LocalizationTermNames::tuto_unlock, G::LocalizationTermNames::tuto_obstacle,
        G::LocalizationTermNames::tuto_goal, G::LocalizationTermNames::tuto_draw,
        G::LocalizationTermNames::tuto_area_x2, G::LocalizationTermNames::tuto_hammer_empty,
        G::LocalizationTermNames::tuto_continue, G::LocalizationTermNames::tuto_continue_upgrading,
        G::LocalizationTermNames::tuto_unlock_on_map})
    EXPECT_TRUE(table.at("terms").contains(term)) << term;
}

/// Texts written in code start empty; a placeholder number is not a label.
bool IsLabelLiteral(const std::string& text) {
  if (text.empty()) return false;
  for (unsigned char c : text)
    if (!std::isdigit(c)) return true;
  return false;
}

/// Walks every object of an object file, reporting what breaks the rule.
void CheckObjects(const nlohmann::json& objects, const std::string& where, std::vector<std::string>& faults) {
  if (!objects.is_array()) return;
  for (std::size_t i = 0; i < objects.size(); ++i) {
    const nlohmann::json& o = objects[i];
    std::string at = where + "/" + std::to_string(i);
    bool hasText = false;
    std::vector<std::string> localized;
    if (o.contains("components"))
      for (std::size_t c = 0; c < o["components"].size(); ++c) {
        const nlohmann::json& comp = o["components"][c];
        std::string type = comp.value("type", "");
        std::string cat = at + "/components/" + std::to_string(c);
        if (type == "Text" || type == "TextRenderer") {
          hasText = hasText || type == "Text";
          std::string text = comp.value("text", "");
          if (IsLabelLiteral(text)) faults.push_back(cat + ": literal label \"" + text + "\"");
        }
        if (type == "Localize") localized.push_back(comp.value("term", ""));
      }
    for (const std::string& term : localized) {
      if (!Table().at("terms").contains(term))
        faults.push_back(at + ": term \"" + term + "\" is not in the table");
      if (!hasText) faults.push_back(at + ": Localize without a Text");
    }
    if (o.contains("children")) CheckObjects(o["children"], at + "/children", faults);
  }
}

TEST(ShippedTexts, EveryLabelOfTheScenesAndTemplatesComesFromATerm) {
  std::vector<std::string> faults;
  int files = 0;
  for (const char* folder : {"scenes", "templates", "worlds"})
    for (const auto& entry : fs::directory_iterator(fs::path(build_settings::kAssetsDir) / folder)) {
      if (entry.path().extension() != ".json") continue;
      nlohmann::json file = ReadJson(entry.path());
      std::string name = std::string(folder) + "/" + entry.path().filename().string();
      if (file.contains("objects")) CheckObjects(file["objects"], name + "#/objects", faults);
      if (file.contains("root")) CheckObjects(nlohmann::json::array({file["root"]}), name + "#/root", faults);
      ++files;
    }
  EXPECT_GT(files, 3);
  for (const std::string& f : faults) ADD_FAILURE() << f;
}

TEST(ShippedTexts, WithAGermanLangTheSceneShowsItsLabelsInGerman) {
  testsupport::ScopedEnv all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt),
      lang("LANG", "de_DE.UTF-8");
  testsupport::TempDir data;
  testsupport::GameScene game(data.str());
  game.rt->RunFrames(2);
  int shown = 0, german = 0;
  for (engine::GameObject* go : game.scene->AllObjectsInHierarchyOrder()) {
    auto* localize = go->GetComponent<engine::Localize>();
    if (!localize || !go->activeInHierarchy()) continue;
    const nlohmann::json& texts = Table().at("terms").at(localize->term);
    EXPECT_EQ(go->GetComponent<engine::ui::Text>()->text, texts.at("de").get<std::string>())
        << localize->term;
    ++shown;
    if (texts.at("de") != texts.at("en")) ++german;
  }
  EXPECT_GT(shown, 0);
  EXPECT_GT(german, 0);
}

}  // namespace
