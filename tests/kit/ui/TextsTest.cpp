#include <string>
#include <vector>

#include "core/common/Level.h"
#include "engine/assets/AssetLoadException.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/loc/Localization.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "kit/ui/TextRenderers.h"
#include "kit/ui/TextTapping.h"
#include "kit/ui/TimeSecondState.h"
#include "support/UiFixture.h"

using namespace Quenvar::SDK;

namespace {
class Hits : public engine::Component {
 public:
  int starts = 0, fulls = 0;
  void Start() override {}
  void OnStart() { ++starts; }
  void OnFull() { ++fulls; }
};

class TextsTest : public testsupport::UiFixture {
 protected:
  TextsTest() {
    runtime()
        .types()
        .RegisterComponent<Hits>("Hits")
        .Method("OnStart", &Hits::OnStart)
        .Method("OnFull", &Hits::OnFull);
  }
};
}  // namespace

TEST_F(TextsTest, TappingRevealsCharactersAtItsSpeedAndSignalsOnce) {
  auto& go = Rect("t", 0, 0, 100, 100);
  auto& text = go.AddComponent<engine::ui::Text>();
  auto& hits = go.AddComponent<Hits>();
  auto& tap = go.AddComponent<TextTapping>();
  tap.evOnStart = {{engine::Handle<engine::GameObject>(go), "Hits", "OnStart"}};
  tap.evShowFull = {{engine::Handle<engine::GameObject>(go), "Hits", "OnFull"}};
  Inject(tap);
  Frames(1);
  tap.text("abc");
  EXPECT_EQ(hits.starts, 1);
  std::vector<int> shown;
  for (int s = 0; s < 4; ++s) {
    Seconds(s == 0 ? 0.5 : 1);
    shown.push_back(text.maxVisibleCharacters);
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(hits.fulls, 1);
  tap.text("");
  Frames(1);
  EXPECT_FALSE(tap.isTapping());
  EXPECT_EQ(hits.fulls, 2);
}

TEST_F(TextsTest, VisibleLimitCountsCharactersNotTagsOrBytes) {
  using engine::ui::ParseRichText;
  using engine::ui::VisibleCharacterCount;
  EXPECT_EQ(VisibleCharacterCount("<color=#FF0000>é</color>ab<sprite index=3>"), 4);
  auto runs = ParseRichText("<color=#FF0000>éa</color>b<sprite index=3>c", 3);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].text, "éa");
  EXPECT_TRUE(runs[0].color.has_value());
  EXPECT_EQ(runs[1].text, "b");
  EXPECT_FALSE(runs[1].color.has_value());
  auto withSprite = ParseRichText("22 <sprite index=3>");
  ASSERT_EQ(withSprite.size(), 2u);
  EXPECT_EQ(withSprite[1].spriteIndex, 3);
  EXPECT_EQ(ParseRichText("a<3")[0].text, "a<3");  // not a tag
}

TEST_F(TextsTest, ParsingIntoUsedRunsLeavesNothingOfTheLastText) {
  std::vector<engine::ui::TextRun> runs;
  engine::ui::ParseRichText("<sprite index=2>\n<color=red>ab</color>c", -1, runs);
  ASSERT_EQ(runs.size(), 4u);
  engine::ui::ParseRichText("7", -1, runs);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].text, "7");
  EXPECT_EQ(runs[0].spriteIndex, -1);
  EXPECT_FALSE(runs[0].color.has_value());
  EXPECT_FALSE(runs[0].lineBreak);
}

TEST_F(TextsTest, SecondsCountdownAndItsText) {
  struct Case {
    int s;
    const char* want;
  };
  for (auto c : {Case{59, "59s"}, Case{65, "1:5s"}, Case{600, "10:0s"}, Case{0, "0s"}})
    EXPECT_EQ(TimeSecondLeftTextRenderer::Format(c.s), c.want);

  TimeSecondState state(2);
  scene().container().BindInstance<ITimeSecondState>(state);
  scene().container().AddTickable(state);
  std::vector<int> seen;
  state.Observable().Subscribe([&](int s) { seen.push_back(s); });
  Seconds(3.5);
  EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));  // stops at 0 and publishes nothing more
  state.Value(70);
  auto& go = Rect("left", 0, 0, 10, 10);
  auto& text = go.AddComponent<engine::ui::Text>();
  Inject(go.AddComponent<TimeSecondLeftTextRenderer>());
  EXPECT_EQ(text.text, "1:10s");
}

TEST_F(TextsTest, LevelTextTranslatesItsTermAtEveryLevel) {
  engine::Localization::Install(
      "terms.json",
      nlohmann::json::parse(
          R"({"languages": ["en", "fr"], "terms": {"Level": {"en": "Level", "fr": "Niveau"}}})"));
  auto& go = Rect("level", 0, 0, 10, 10);
  auto& text = go.AddComponent<engine::ui::Text>();
  go.AddComponent<engine::LocalizeTerms>().terms = {"Level"};
  Inject(go.AddComponent<UILevelRenderer>());
  bus.GetDispatcher<Quenvar::SDK::Level>().Value(Quenvar::SDK::Level(3, 0, 0, 0, false));
  EXPECT_EQ(text.text, "Level 3");
  engine::Localization::Current().SetLanguage("fr");
  bus.GetDispatcher<Quenvar::SDK::Level>().Value(Quenvar::SDK::Level(4, 0, 0, 0, false));
  EXPECT_EQ(text.text, "Niveau 4");
  EXPECT_EQ(engine::Localization::Current().GetTranslation("nope"), "nope");
  EXPECT_THROW(engine::Localization::Current().SetLanguage("xx"), engine::ArgumentException);
  EXPECT_THROW(engine::Localization::Current().Load("t.json", nlohmann::json::parse(R"({"languages": []})")),
               engine::AssetLoadException);
}
