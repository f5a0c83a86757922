/*
 * Tests the choice of language and the lookup of translated terms. Pure cases check how
 * environment values give a locale, how a locale maps to a language and how a lookup falls back.
 * The fixture writes the same table into a temporary assets folder, so that the program-wide
 * instance and the label component can be tested in a running engine. That instance is shared
 * state, so tests that depend on the environment set it first and then reset the instance.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/Exceptions.h"
#include "engine/loc/Localization.h"
#include "engine/loc/Localize.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTypes.h"
#include "support/EngineFixture.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

using engine::Localization;

namespace {

// The gaps in only_en and only_de bring out the fallbacks, and "JOGAR!" differs from "JOGAR" so
// that pt and pt_BR can be told apart.
const nlohmann::json kTable = nlohmann::json::parse(R"({
  "languages": ["en", "de", "pt_BR", "pt"],
  "terms": {
    "play": {"en": "PLAY", "de": "SPIELEN", "pt_BR": "JOGAR", "pt": "JOGAR!"},
    "only_en": {"en": "English only"},
    "only_de": {"de": "Nur Deutsch"}
  }
})");

// LC_ALL comes before LC_MESSAGES, which comes before LANG; the first value that is neither null
// nor empty wins, and with none set the result is empty.
TEST(Localization, TheMessagesLocaleFollowsPosixPrecedence) {
  struct Case {
    const char *lcAll, *lcMessages, *lang, *expected;
  } cases[] = {
      {nullptr, nullptr, "de_DE.UTF-8", "de_DE.UTF-8"},
      {nullptr, "fr_FR", "de_DE.UTF-8", "fr_FR"},
      {"pt_BR", "fr_FR", "de_DE.UTF-8", "pt_BR"},
      {"", "", "de_DE", "de_DE"},  // empty values count as unset
      {"", "fr_FR", "", "fr_FR"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Localization::MessagesLocale(c.lcAll, c.lcMessages, c.lang), c.expected)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
        << (c.lang ? c.lang : "-");
}

TEST(Localization, ALocaleNamesItsLanguageOrFallsBackToTheDefault) {
  Localization loc;
  loc.Load("terms.json", kTable);
  // An exact language such as pt_BR wins over its shorter form. pt_PT is not in the table and
  // falls back to pt, while fr_FR, C and an empty locale give the default, en.
  struct Case {
    const char *locale, *language;
  } cases[] = {
      {"de_DE.UTF-8", "de"},    {"de", "de"},    {"de_AT@euro", "de"},
      {"pt_BR.UTF-8", "pt_BR"}, {"pt_PT", "pt"}, {"en_US.UTF-8", "en"},
      {"fr_FR.UTF-8", "en"},    {"C", "en"},     {"POSIX", "en"},
      {"C.UTF-8", "en"},        {"", "en"},
  };
  for (const Case& c : cases) EXPECT_EQ(loc.LanguageOfLocale(c.locale), c.language) << c.locale;
}

TEST(Localization, AMissingTranslationFallsBackToTheDefaultLanguageThenToTheTerm) {
  Localization loc;
  loc.Load("terms.json", kTable);
  loc.SetLanguage("de");
  EXPECT_EQ(loc.GetTranslation("play"), "SPIELEN");
  EXPECT_EQ(loc.GetTranslation("only_en"), "English only");
  EXPECT_EQ(loc.GetTranslation("unknown"), "unknown");
  loc.SetLanguage("en");
  // en is already the default language, so there is no further language to try and the term itself
  // comes back.
  EXPECT_EQ(loc.GetTranslation("only_de"), "only_de");
}

/// A runtime over an assets folder that holds the table above.
class LocalizationTableTest : public testsupport::EngineFixture {
 protected:
  // Writes the table where the engine will look for it and returns the folder. It is static
  // because it runs before the base class is constructed.
  static std::string Folder(const testsupport::TempDir& dir) {
    std::filesystem::create_directories(dir.path() / "localization");
    std::ofstream(dir.path() / "localization" / "terms.json") << kTable.dump();
    return dir.str();
  }
  // Folder runs while the base class is being initialised. assets_ is static for that reason: an
  // ordinary member would not exist yet.
  LocalizationTableTest() : EngineFixture(Folder(assets_)) { engine::ui::RegisterUiTypes(runtime().types()); }
  // Drops the program-wide instance, so a language set in one test does not carry over to the
  // next.
  ~LocalizationTableTest() override { Localization::Reset(); }

  // Builds the label on an inactive object, so the term is set before the component is enabled for
  // the first time.
  engine::ui::Text& Label(const std::string& term) {
    engine::GameObject& go = scene().CreateObject("Label");
    go.SetActive(false);
    auto& text = go.AddComponent<engine::ui::Text>();
    go.AddComponent<engine::Localize>().term = term;
    return text;
  }

 private:
  static inline testsupport::TempDir assets_;
};

TEST_F(LocalizationTableTest, TheProgramTableTakesTheLanguageOfLang) {
  testsupport::ScopedEnv all("LC_ALL", std::nullopt), messages("LC_MESSAGES", std::nullopt),
      lang("LANG", "de_DE.UTF-8");
  // Comes after the variables are set, because the language is chosen anew from the environment
  // after a reset.
  Localization::Reset();
  EXPECT_EQ(Localization::Current().language(), "de");
  EXPECT_EQ(Localization::Current().GetTranslation("play"), "SPIELEN");
}

TEST_F(LocalizationTableTest, LcAllOutranksLangAndAnUnknownLocaleGivesTheDefault) {
  testsupport::ScopedEnv all("LC_ALL", "fr_FR.UTF-8"), messages("LC_MESSAGES", std::nullopt),
      lang("LANG", "de_DE.UTF-8");
  Localization::Reset();
  // LC_ALL decides alone: French is not in the table, and the result is the default en and not the
  // German that LANG names.
  EXPECT_EQ(Localization::Current().language(), "en");
}

TEST_F(LocalizationTableTest, ALabelShowsItsTermEachTimeItIsEnabled) {
  engine::ui::Text& text = Label("play");
  EXPECT_EQ(text.text, "");
  text.gameObject().SetActive(true);
  EXPECT_EQ(text.text, "PLAY");
  Localization::Current().SetLanguage("de");
  EXPECT_EQ(text.text, "PLAY");  // a shown label keeps its text until it shows again
  // Switching off and on again enables the component anew, which makes it look up its term in the
  // current language.
  text.gameObject().SetActive(false);
  text.gameObject().SetActive(true);
  EXPECT_EQ(text.text, "SPIELEN");
}

TEST_F(LocalizationTableTest, ALabelWithoutATextSaysSo) {
  engine::GameObject& go = scene().CreateObject("Bare");
  // Kept inactive so that enabling does not apply the term; the direct call below is then the one
  // that throws.
  go.SetActive(false);
  auto& localize = go.AddComponent<engine::Localize>();
  localize.term = "play";
  EXPECT_THROW(localize.Apply(), engine::InvalidOperationException);
}

}  // namespace
