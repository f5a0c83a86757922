// The tutorial in the real game scene, played through the input path by a new
// player: every continue button, stroke, upgrade and purchase is a mouse event.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/QvTime.h"
#include "core/economy/IWallet.h"
#include "core/storage/IDocumentDB.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/flow/GameStatus.h"
#include "game/hud/LocalizationTerms.h"
#include "game/progression/UnlockableObject.h"
#include "game/tutorial/TutorialMessage.h"
#include "game/tutorial/TutorialStep.h"
#include "kit/ui/UIPanelName.h"
#include "support/PlaySession.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;
using Quenvar::IDS::UIPanelName;
using Quenvar::SDK::WalletCurrency;

namespace {

class TutorialPlay : public ::testing::Test {
 protected:
  void Start(testsupport::Tutorial tutorial = testsupport::Tutorial::AsStored) {
    play.reset();  // one runtime at a time
    play = std::make_unique<testsupport::PlaySession>(dir.str() + "/data", tutorial);
  }
  engine::GameObject& Find(const std::string& path) {
    engine::GameObject* go = play->game->scene->Find(path);
    if (!go) throw std::runtime_error("no object " + path);
    return *go;
  }
  bool Shown(const std::string& path) { return Find(path).activeInHierarchy(); }
  /// The screen point (pixels) at the centre of an interface object.
  engine::Vector2 ScreenOf(const std::string& path) {
    engine::GameObject& go = Find(path);
    const auto* canvas = go.transform().GetComponentInParent<engine::ui::Canvas>(true);
    return go.GetComponent<engine::RectTransform>()->worldRect().center() * canvas->scaleFactor();
  }
  /// Taps an interface object and lets the tap land.
  void Tap(const std::string& path) {
    play->player->Tap(ScreenOf(path));
    play->RunSeconds(0.1);
  }
  void TapContinue(const std::string& slot) { Tap("Canvas/Tutorial/" + slot + "/ContinueButton"); }
  /// Steps frames until `done`, at most `limit` seconds; false when it never came.
  bool RunUntil(const std::function<bool()>& done, double limit) {
    for (int f = 0; f < limit * 60; ++f) {
      if (done()) return true;
      play->game->rt->RunFrame();
    }
    return done();
  }
  void DrawWell() {
    play->player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  }
  void StopDrawing() {
    play->player->think = nullptr;
    play->RunSeconds(0.5);  // the stroke under way ends
  }
  /// Plays the level to its end and leaves it through COLLECT or RETRY, which
  /// both sit where Play does; back on the Main panel.
  void FinishTheLevel() {
    DrawWell();
    play->RunUntilTheLevelEnds(120);
    ASSERT_NE(play->Status(), GameStatus::Running) << "the level did not end";
    StopDrawing();
    play->player->Wait(40);
    play->player->Tap(testsupport::PlaySession::kPlay);
    ASSERT_TRUE(RunUntil([&] { return Panel() == UIPanelName::Main; }, 5));
    play->RunSeconds(1);  // the panel's show transition
  }
  void PressPlay() {
    play->player->Tap(testsupport::PlaySession::kPlay);
    ASSERT_TRUE(RunUntil([&] { return play->Status() == GameStatus::Running; }, 2));
  }

  TutorialStep Stored() {
    return play->game->Get<::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>().Get<TutorialStep>(
        "tuto.step", static_cast<TutorialStep>(-1));
  }
  TutorialMessage Message() { return play->Bus().GetDispatcher<TutorialMessage>().Value(); }
  UIPanelName Panel() { return play->Bus().GetDispatcher<UIPanelName>().Value(); }
  int Fortune(WalletCurrency c) { return play->game->Get<::Quenvar::SDK::IWallet>().Fortune(c); }
  static float Scale() { return ::Quenvar::Sdk::QvTime::scale; }
  /// The message slots shown: Bottom, Top, Center.
  std::vector<bool> Slots() {
    return {Shown("Canvas/Tutorial/MessageBottom"), Shown("Canvas/Tutorial/MessageTop"),
            Shown("Canvas/Tutorial/MessageCenter")};
  }
  /// The tutorial's highlights and overlay that are on, by object name.
  std::vector<std::string> Highlights() {
    std::vector<std::string> on;
    for (const char* name : {"Overlay", "IrisHammer", "IrisUpgradeHammer", "IrisUpgradeForce", "IrisStart",
                             "IrisUnlockOnMap", "DrawingFinger"})
      if (Shown(std::string("Canvas/Tutorial/") + name)) on.emplace_back(name);
    for (engine::GameObject* go : play->game->scene->AllObjectsInHierarchyOrder())
      if (go->name() == "GoalHighlight" && go->activeInHierarchy()) on.emplace_back("GoalHighlight");
    return on;
  }
  bool ArrowShown() { return Shown("Canvas/Tutorial/TutorialArrow"); }
  engine::Vector2 ArrowAt() {
    engine::Vector3 p = Find("Canvas/Tutorial/TutorialArrow").transform().position();
    return {p.x, p.y};
  }
  engine::Vector2 AnchorAt(const std::string& name) {
    engine::Vector3 p = Find("Canvas/Tutorial/" + name).transform().position();
    return {p.x, p.y};
  }
  UnlockableObject& Buyable() {
    for (engine::GameObject* go : play->game->scene->AllObjectsInHierarchyOrder())
      if (auto* u = go->GetComponent<UnlockableObject>()) return *u;
    throw std::runtime_error("the world has no buyable object");
  }

  testsupport::TempDir dir;
  std::unique_ptr<testsupport::PlaySession> play;
};

}  // namespace

TEST_F(TutorialPlay, ANewPlayerIsCoachedThroughTheSevenStepsToTheEnd) {
  Start();
  // Draw: nobody pressed Play; the level runs and freezes over the drawing hint.
  play->RunSeconds(0.5);
  EXPECT_EQ(play->Status(), GameStatus::Running);
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(Message().message, LocalizationTerms::tuto_draw());
  EXPECT_EQ(Slots(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Highlights(), std::vector<std::string>{"DrawingFinger"});
  EXPECT_EQ(Fortune(WalletCurrency::Ham), 55);  // the level's 50 and the hint's 5
  EXPECT_EQ(Stored(), TutorialStep::Draw);

  // The first point of a stroke moves on to the goal, shown three seconds later.
  play->player->Stroke({{-6, -13, 0}, {-2, -13, 0}});
  ASSERT_TRUE(RunUntil([&] { return Stored() == TutorialStep::Goal; }, 1));
  EXPECT_EQ(Highlights(), std::vector<std::string>{});
  EXPECT_EQ(Scale(), 1);
  DrawWell();
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_goal(); }, 3.5));
  StopDrawing();
  EXPECT_EQ(Slots(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(Highlights(), std::vector<std::string>{"GoalHighlight"});
  EXPECT_EQ(Scale(), 0);
  TapContinue("MessageCenter");
  EXPECT_EQ(Stored(), TutorialStep::NoMoreHammer);
  EXPECT_EQ(Slots(), (std::vector<bool>{false, false, false}));

  // NoMoreHammer: once most insects are down, long walls across the way to
  // the nest empty the material.
  DrawWell();
  ASSERT_TRUE(RunUntil([&] { return play->Kills() >= 5; }, 60));
  play->player->think = [](testsupport::Player& p) {
    p.Stroke(
        {{-9, -12.5f, 0}, {-5, -12.5f, 0}, {-1, -12.5f, 0}, {3, -12.5f, 0}, {7, -12.5f, 0}, {9, -12.5f, 0}},
        2);
    p.Wait(10);
  };
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_hammer_empty(); }, 20));
  EXPECT_EQ(Fortune(WalletCurrency::Ham), 0);
  StopDrawing();
  EXPECT_EQ(Slots(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Highlights(), std::vector<std::string>{"IrisHammer"});
  EXPECT_EQ(Scale(), 0);
  TapContinue("MessageTop");
  EXPECT_EQ(Stored(), TutorialStep::UpgradeHammer);
  EXPECT_EQ(Scale(), 1);

  // UpgradeHammer: after the level, on the Main panel, the Hammer upgrade is pointed at.
  FinishTheLevel();
  ASSERT_GE(Fortune(WalletCurrency::Coin), 10) << "level 1 should have been won";
  EXPECT_EQ(Message().message, LocalizationTerms::tuto_upgrade_hammer());
  EXPECT_EQ(Slots(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Highlights(), std::vector<std::string>{"IrisUpgradeHammer"});
  ASSERT_TRUE(ArrowShown());
  EXPECT_EQ(ArrowAt(), AnchorAt("AnchorArrowUpgradeHammer"));
  const int coins = Fortune(WalletCurrency::Coin);
  Tap("Canvas/MainPanel/Body/Upgrades/Hammer");
  EXPECT_EQ(Fortune(WalletCurrency::Coin), coins - 10);  // a real purchase
  // The next Hammer level is out of reach: the start button is pointed at.
  ASSERT_LT(Fortune(WalletCurrency::Coin), 15);
  EXPECT_EQ(Message().message, LocalizationTerms::tuto_continue());
  EXPECT_EQ(Highlights(), std::vector<std::string>{"IrisStart"});
  EXPECT_EQ(ArrowAt(), AnchorAt("AnchorArrowStart"));
  PressPlay();
  EXPECT_EQ(Stored(), TutorialStep::UpgradeForce);
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(Slots(), (std::vector<bool>{false, false, false}));

  // UpgradeForce: the same for Force after the next level.
  FinishTheLevel();
  ASSERT_GE(Fortune(WalletCurrency::Coin), 15) << "level 2 should have been won";
  EXPECT_EQ(Message().message, LocalizationTerms::tuto_upgrade_force());
  EXPECT_EQ(Highlights(), std::vector<std::string>{"IrisUpgradeForce"});
  ASSERT_TRUE(ArrowShown());
  EXPECT_EQ(ArrowAt(), AnchorAt("AnchorArrowUpgradeForce"));
  const int before = Fortune(WalletCurrency::Coin);
  Tap("Canvas/MainPanel/Body/Upgrades/Force");
  EXPECT_EQ(Fortune(WalletCurrency::Coin), before - 15);
  PressPlay();
  EXPECT_EQ(Stored(), TutorialStep::UnlockElementOnMap);

  // UnlockElementOnMap: once the price tag shows, it is pointed at until bought.
  DrawWell();
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_unlock_on_map(); }, 90));
  StopDrawing();
  EXPECT_EQ(Scale(), 0);
  EXPECT_EQ(Slots(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Highlights(), std::vector<std::string>{"IrisUnlockOnMap"});
  UnlockableObject& buyable = Buyable();
  engine::GameObject& tag = buyable.spriteInfo->gameObject();
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(tag.transform().position());
  const float perPixel = 1 / Find("Canvas").GetComponent<engine::ui::Canvas>()->scaleFactor();
  ASSERT_TRUE(ArrowShown());
  EXPECT_NEAR(ArrowAt().x, s.x * perPixel, 0.01f);
  EXPECT_NEAR(ArrowAt().y, (s.y + 100) * perPixel, 0.01f);  // 100 pixels above the element
  EXPECT_TRUE(tag.activeInHierarchy());
  play->player->Tap({s.x, s.y});
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_obstacle(); }, 1));
  EXPECT_FALSE(tag.activeInHierarchy());
  EXPECT_TRUE(buyable.content->activeInHierarchy());  // the rock is bought
  EXPECT_EQ(Highlights(), std::vector<std::string>{"Overlay"});
  EXPECT_EQ(Scale(), 0);
  TapContinue("MessageBottom");
  EXPECT_EQ(Stored(), TutorialStep::YellowDrawArea);
  EXPECT_EQ(Scale(), 1);
  EXPECT_FALSE(ArrowShown());

  // YellowDrawArea: the richer zone announces itself when the next level is played.
  FinishTheLevel();
  EXPECT_EQ(Slots(), (std::vector<bool>{false, false, false}));
  PressPlay();
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_area_x2(); }, 1));
  EXPECT_EQ(Highlights(), std::vector<std::string>{"Overlay"});
  EXPECT_EQ(Scale(), 0);
  TapContinue("MessageBottom");

  EXPECT_EQ(Stored(), TutorialStep::Completed);
  EXPECT_EQ(Slots(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Highlights(), std::vector<std::string>{});
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(play->Status(), GameStatus::Running);
}

TEST_F(TutorialPlay, ARestartResumesAtTheStoredStep) {
  Start();
  play->RunSeconds(0.5);
  play->player->Stroke({{-6, -13, 0}, {-2, -13, 0}});
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_goal(); }, 4));
  TapContinue("MessageCenter");
  ASSERT_EQ(Stored(), TutorialStep::NoMoreHammer);

  // The game closes and opens again on the same folder.
  Start();
  play->RunSeconds(1);
  EXPECT_EQ(Stored(), TutorialStep::NoMoreHammer);
  EXPECT_EQ(Panel(), UIPanelName::Main) << "only the first step starts a level by itself";
  EXPECT_EQ(Slots(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(Highlights(), std::vector<std::string>{});
  PressPlay();
  // Running out of material is what this step waits for.
  play->player->think = [](testsupport::Player& p) {
    p.Stroke({{-9, -12.5f, 0}, {-3, -12.5f, 0}, {3, -12.5f, 0}, {9, -12.5f, 0}}, 3);
    p.Wait(10);
  };
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_hammer_empty(); }, 20));
  StopDrawing();
  EXPECT_EQ(Slots(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Highlights(), std::vector<std::string>{"IrisHammer"});
  TapContinue("MessageTop");
  EXPECT_EQ(Stored(), TutorialStep::UpgradeHammer);
}

// The purchase coaching freezes the level, so no material refills while it
// waits. A player who is low on material, or whose stroke under way spends
// what the coaching grants, must still be able to buy the element.
TEST_F(TutorialPlay, ThePurchaseCoachingCanAlwaysBeCompleted) {
  testsupport::StoreTutorialStep(dir.str() + "/data", TutorialStep::UnlockElementOnMap);
  Start();
  play->RunSeconds(1);
  PressPlay();
  DrawWell();
  ASSERT_TRUE(RunUntil([&] { return play->Kills() >= 2; }, 60));
  // Between the walls that shove insects in, long slow strokes across the
  // field keep the material near empty, so one is being drawn when the next
  // kill shows the price tag and the coaching freezes the level.
  play->player->think = [](testsupport::Player& p) {
    testsupport::DrawWell(p);
    if (p.busy()) return;
    p.Stroke(
        {{-9, -12.5f, 0}, {-3, -12.5f, 0}, {3, -12.5f, 0}, {9, -12.5f, 0}, {3, -11.5f, 0}, {-9, -11.5f, 0}},
        12);
  };
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_unlock_on_map(); }, 90));
  // The player goes on drawing for a while before reading the coaching.
  play->RunSeconds(2);
  StopDrawing();
  EXPECT_EQ(Scale(), 0);
  UnlockableObject& buyable = Buyable();
  EXPECT_GE(Fortune(WalletCurrency::Ham), buyable.price);
  engine::GameObject& tag = buyable.spriteInfo->gameObject();
  ASSERT_TRUE(tag.activeInHierarchy());
  const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(tag.transform().position());
  play->player->Tap({s.x, s.y});
  ASSERT_TRUE(RunUntil([&] { return Message().message == LocalizationTerms::tuto_obstacle(); }, 1))
      << "the purchase was refused with " << Fortune(WalletCurrency::Ham) << " material";
  EXPECT_TRUE(buyable.content->activeInHierarchy());
  play->RunSeconds(0.5);
  EXPECT_LT(Fortune(WalletCurrency::Ham), buyable.price) << "the price is paid, not given back";
  TapContinue("MessageBottom");
  EXPECT_EQ(Stored(), TutorialStep::YellowDrawArea);
  EXPECT_EQ(Scale(), 1);
}
