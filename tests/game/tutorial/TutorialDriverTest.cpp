/*
 * Drives the tutorial from its first step to completion and checks what the player would see:
 * messages, highlights, the arrow, the time scale and the stored step. Tests put a step in the
 * store under "tuto.step" before StartDriver, since the driver resumes from it, then publish
 * panels, strokes, wallet changes or announcements and let frames or seconds pass. Some reactions
 * come at once and others only after a wait, so the position of Frames and Seconds is part of what
 * is checked. The step runner manager is tested alone, with fake runners writing to a log.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "core/storage/DocumentDB.h"
#include "core/storage/SqlDatabase.h"
#include "game/tutorial/TutorialEventDispatcher.h"
#include "game/tutorial/TutorialFixture.h"
#include "game/tutorial/TutorialStepRunnerManager.h"
#include "game/walls/DrawingPath.h"
#include "support/Recorder.h"
#include "support/TempDir.h"

using namespace tutorialtest;

namespace {

// Adds scene announcers and a view of the three message slots to the shared fixture.
class TutorialDriverTest : public TutorialFixture {
 protected:
  /// An announcer under the canvas, inactive until `Announce`.
  TutorialEventDispatcher& Announcer(TutorialEventName name, float x, float y) {
    auto& go = scene().CreateObject("announcer");
    go.transform().setPosition({x, y, 0});
    // Switched off before the component is added, so nothing is announced during setup; the event
    // name is also in place before injection.
    go.SetActive(false);
    auto& a = go.AddComponent<TutorialEventDispatcher>();
    a.eventName = name;
    Inject(a);
    return a;
  }
  // An announcer speaks when it becomes active. Switching it off first makes a second call
  // announce again instead of finding the object already on.
  static void Announce(TutorialEventDispatcher& a) {
    a.gameObject().SetActive(false);
    a.gameObject().SetActive(true);
  }
  // Order is Bottom, Top, Center, so {false, false, true} means that only the centred message
  // shows.
  std::vector<bool> VisibleSlots() {
    return {slots[TutorialMessageKey::Bottom]->activeSelf(), slots[TutorialMessageKey::Top]->activeSelf(),
            slots[TutorialMessageKey::Center]->activeSelf()};
  }
};

/// A runner that only records what the manager asks of it.
class FakeRunner final : public ITutorialStepRunner {
 public:
  // The log is held by reference and shared by the runners, which gives one ordered record of
  // their calls; it has to outlive them.
  FakeRunner(TutorialStep step, TutorialStep next, std::vector<std::string>& log)
      : _step(step), _next(next), _log(log) {}
  void Clear() override { _log.push_back("clear " + std::to_string(static_cast<int>(_step))); }
  void Run() override { _log.push_back("run " + std::to_string(static_cast<int>(_step))); }
  TutorialStep Step() const override { return _step; }
  TutorialStep NextStep() const override { return _next; }

 private:
  TutorialStep _step, _next;
  std::vector<std::string>& _log;
};

}  // namespace

TEST(TutorialStepRunnerManager, RunsOneRunnerAtATimeAndFallsBackToTheDefaultStep) {
  std::vector<std::string> log;
  std::vector<std::unique_ptr<ITutorialStepRunner>> runners;
  runners.push_back(std::make_unique<FakeRunner>(TutorialStep::Draw, TutorialStep::Goal, log));
  runners.push_back(std::make_unique<FakeRunner>(TutorialStep::Goal, TutorialStep::Completed, log));
  runners.push_back(
      std::make_unique<FakeRunner>(TutorialStep::Goal, TutorialStep::Draw, log));  // never reached
  // With no runner active, Next answers with this default step. Asking for the next step starts
  // nothing, which is why the log holds no entry for it.
  TutorialStepRunnerManager manager(TutorialStep::Draw, std::move(runners));

  EXPECT_EQ(manager.Next(), TutorialStep::Draw);
  manager.Run(TutorialStep::Goal);
  manager.Run(TutorialStep::Goal);  // its own step again: cleared, then run anew
  EXPECT_EQ(manager.Next(), TutorialStep::Completed);
  // No runner has the Completed step, so the active one is cleared and none takes its place. The
  // first Goal runner was the one found, as Next gave its Completed and not the Draw of the
  // second.
  manager.Run(TutorialStep::Completed);
  EXPECT_EQ(manager.ActiveRunner(), nullptr);
  EXPECT_EQ(manager.Next(), TutorialStep::Draw);
  manager.Clear();  // nothing active: nothing to clear
  EXPECT_EQ(log, (std::vector<std::string>{"run 1", "clear 1", "run 1", "clear 1"}));
}

TEST_F(TutorialDriverTest, AFirstStartRunsDrawOnTheNextFrameWithoutStoringIt) {
  Panel(UIPanelName::Main);
  // The recorder first receives the channel's current value, so Waiting is already there before
  // the driver publishes anything.
  testsupport::Recorder<GameStatus> status(bus.GetObservable<GameStatus>());
  StartDriver();
  EXPECT_EQ(Stored(), static_cast<TutorialStep>(-1));  // nothing written
  Frames(1);                                           // Draw runs and sees Main
  EXPECT_EQ(status.values, std::vector<GameStatus>{GameStatus::Waiting});
  Frames(1);  // one frame later it starts the level
  EXPECT_EQ(status.values, (std::vector<GameStatus>{GameStatus::Waiting, GameStatus::Running}));
  EXPECT_EQ(driver->CurrentStep(), TutorialStep::Draw);
  EXPECT_EQ(Stored(), static_cast<TutorialStep>(-1));
}

TEST_F(TutorialDriverTest, OnlyATrueNextAdvancesAndTheStepIsStoredBeforeItRuns) {
  Panel(UIPanelName::Battle);
  StartDriver();
  Frames(1);
  // A false value leaves the step as it is; only the later call without an argument moves on to
  // Goal.
  Next(false);
  EXPECT_EQ(driver->CurrentStep(), TutorialStep::Draw);
  // Goal sees Battle at once, inside its Run: the step is stored by then.
  TutorialStep storedWhenRun = TutorialStep::Draw;
  // Skip(1) drops the panel replayed on subscribing, so the callback reads the store only when
  // Battle is published again below.
  auto probe =
      bus.GetObservable<UIPanelName>().Skip(1).Subscribe([&](UIPanelName) { storedWhenRun = Stored(); });
  Next();
  EXPECT_EQ(Stored(), TutorialStep::Goal);
  Panel(UIPanelName::Battle);
  EXPECT_EQ(storedWhenRun, TutorialStep::Goal);
  // The callback refers to a local variable while the bus belongs to the fixture, so the
  // subscription ends before that variable does.
  probe.Dispose();
}

TEST_F(TutorialDriverTest, TheWholeTutorialPlaysThroughToCompleted) {
  auto& element = Announcer(TutorialEventName::ShowElementToUnlock, 20, 30);
  auto& unlocked = Announcer(TutorialEventName::ElementToUnlockUnlocked, 0, 0);
  auto& yellow = Announcer(TutorialEventName::ShowYellowArea, 0, 0);
  Quenvar::Game::Path path(16, 0.01f);
  Panel(UIPanelName::Main);
  StartDriver();
  // The first frame runs Draw and the second starts the level, as on any first start with Main
  // showing.
  Frames(2);
  Panel(UIPanelName::Battle);  // what the status controller shows for Running
  Seconds(0.2);
  EXPECT_EQ(Ham(), 5);
  EXPECT_EQ(Message().key, TutorialMessageKey::Bottom);
  EXPECT_EQ(MessageText(), "tuto_draw");
  EXPECT_EQ(ShownHighlights(), std::vector<TutorialId>{TutorialId::DrawingFinger});
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 0.f);
  // Reset gives the path its first point. A non-empty, unfinished stroke is what moves Draw on to
  // Goal, without a call to Next.
  path.Reset({0, 0, 0});
  bus.GetDispatcher<DrawingPath>().Value(DrawingPath(&path, 1, 1, {}));

  // Goal: 3 s after Battle (already shown), over a centred message with its button.
  EXPECT_EQ(Stored(), TutorialStep::Goal);
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 1.f);
  EXPECT_TRUE(ShownHighlights().empty());
  // The wait is checked from both sides: nothing at 2.9 s, the message at 3.1 s.
  Seconds(2.9);
  EXPECT_EQ(MessageText(), "");
  Seconds(0.2);
  EXPECT_EQ(MessageText(), "tuto_goal");
  EXPECT_EQ(VisibleSlots(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(slots[TutorialMessageKey::Center]->transform().Find("button")->gameObject().activeSelf());
  EXPECT_EQ(ShownHighlights(), std::vector<TutorialId>{TutorialId::UIIrisFood});
  Next();

  // NoMoreHammer: the material running out.
  EXPECT_EQ(Stored(), TutorialStep::NoMoreHammer);
  // Draw gave 5, so this is a real drop to zero, and the hint answers within the call, with no
  // frame in between.
  wallet->Set(WalletCurrency::Ham, 0);
  EXPECT_EQ(MessageText(), "tuto_hammer_empty");
  EXPECT_EQ(Message().key, TutorialMessageKey::Top);
  EXPECT_EQ(ShownHighlights(), std::vector<TutorialId>{TutorialId::UIIrisHammer});
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 0.f);
  Next();

  // UpgradeHammer and UpgradeForce: on Main, without coins for either, point at the start button.
  for (auto [step, iris, text] :
       {std::tuple{TutorialStep::UpgradeHammer, TutorialId::UIIrisUpgradeHammer, "tuto_upgrade_hammer"},
        std::tuple{TutorialStep::UpgradeForce, TutorialId::UIIrisUpgradeForce, "tuto_upgrade_force"}}) {
    EXPECT_EQ(Stored(), step);
    Panel(UIPanelName::Main);
    EXPECT_EQ(MessageText(), text);
    EXPECT_EQ(ShownHighlights(), std::vector<TutorialId>{iris});
    EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 1.f);
    // The upgrade text comes up with the panel, but the coins are checked two frames later; only
    // then does the hint turn to the start button.
    Frames(2);
    EXPECT_EQ(MessageText(), "tuto_continue");
    EXPECT_EQ(ShownHighlights(), std::vector<TutorialId>{TutorialId::UIIrisStart});
    EXPECT_EQ(ArrowAt(), registry->Get2dPosition(TutorialId::UIAnchorArrowStart));
    Panel(UIPanelName::Battle);
  }

  // UnlockElementOnMap.
  EXPECT_EQ(Stored(), TutorialStep::UnlockElementOnMap);
  Announce(unlocked);  // before the element is shown: ignored
  EXPECT_EQ(MessageText(), "");
  // Read before the announcement because showing the element itself adds 10.
  int ham = Ham();
  Announce(element);
  EXPECT_EQ(Ham(), ham + 10);
  EXPECT_EQ(MessageText(), "tuto_unlock_on_map");
  EXPECT_EQ(ShownHighlights(), std::vector<TutorialId>{TutorialId::UIIrisUnlockOnMap});
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 0.f);
  // The same announcement that was ignored above counts now that the element has been shown. It
  // changes the message but not the step, which still needs the button.
  Announce(unlocked);
  EXPECT_EQ(MessageText(), "tuto_obstacle");
  EXPECT_TRUE(Message().withButton);
  EXPECT_EQ(ShownHighlights(), std::vector<TutorialId>{TutorialId::UIOverlayBgFull});
  EXPECT_TRUE(ArrowShown());
  Next();

  // YellowDrawArea, then the end.
  EXPECT_FALSE(ArrowShown());
  Announce(yellow);
  EXPECT_EQ(MessageText(), "tuto_area_x2");
  EXPECT_EQ(ShownHighlights(), std::vector<TutorialId>{TutorialId::UIOverlayBgFull});
  Next();
  EXPECT_EQ(Stored(), TutorialStep::Completed);
  EXPECT_EQ(VisibleSlots(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(ShownHighlights().empty());
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 1.f);
}

// Completed has no runner, so the driver stays idle after loading it, and the recorder keeps only
// its first value.
TEST_F(TutorialDriverTest, ACompletedTutorialShowsNothingUntilAnotherNextStartsItOver) {
  db.Set<TutorialStep>("tuto.step", TutorialStep::Completed);
  Panel(UIPanelName::Main);
  testsupport::Recorder<GameStatus> status(bus.GetObservable<GameStatus>());
  StartDriver();
  Seconds(1);
  EXPECT_EQ(status.values.size(), 1u);
  EXPECT_EQ(MessageText(), "");
  // With nothing active, the next step falls back to Draw, which is stored this time, unlike on a
  // first start. Draw runs inside this call, so a single frame is enough to start the level.
  Next();
  EXPECT_EQ(Stored(), TutorialStep::Draw);
  Frames(1);
  EXPECT_EQ(status.values.back(), GameStatus::Running);
}

TEST_F(TutorialDriverTest, TheStoredStepSurvivesTheSqlStore) {
  testsupport::TempDir dir;
  for (TutorialStep step : {TutorialStep::UpgradeForce, TutorialStep::Completed}) {
    {
      // The inner scope closes the store and database, so the value below is read by freshly
      // opened ones. The fallback is Draw, which neither step equals, so a lost first write could
      // not pass unnoticed.
      Quenvar::SDK::Quenvar::SDK::Storage::SqlDatabase sql(dir.path() / "t.db");
      Quenvar::SDK::Quenvar::SDK::Storage::DocumentDB store(sql, 7);
      Quenvar::SDK::Dao<TutorialStep>(store, "tuto.step", TutorialStep::Draw).Value(step);
      store.Flush();
    }
    Quenvar::SDK::Quenvar::SDK::Storage::SqlDatabase sql(dir.path() / "t.db");
    Quenvar::SDK::Quenvar::SDK::Storage::DocumentDB store(sql, 7);
    EXPECT_EQ(Quenvar::SDK::Dao<TutorialStep>(store, "tuto.step", TutorialStep::Draw).Value(), step);
  }
}

TEST_F(TutorialDriverTest, DrawWaitsForAPanelOtherThanBattleAndRestartsTheLevelOnEachOne) {
  Panel(UIPanelName::Battle);
  testsupport::Recorder<GameStatus> status(bus.GetObservable<GameStatus>());
  StartDriver();
  Seconds(1);
  EXPECT_EQ(status.values.size(), 1u);  // Battle: waits
  EXPECT_EQ(Ham(), 0);
  // The same panel published twice counts twice. Round 1 gives two recorded statuses and 5 Ham,
  // round 2 three statuses and 10 Ham, the first status being the one replayed on subscribing.
  for (int round = 1; round <= 2; ++round) {
    Panel(UIPanelName::Fail);
    Frames(1);
    EXPECT_EQ(status.values.size(), static_cast<size_t>(1 + round));
    Seconds(0.2);
    EXPECT_EQ(Ham(), 5 * round);
  }
}

TEST_F(TutorialDriverTest, DrawIgnoresTheEmptyDrawingAndAFinishedStroke) {
  Panel(UIPanelName::Main);
  StartDriver();
  // Long enough for the hint to appear, so the drawings below reach a Draw step that is listening.
  Seconds(0.3);
  Quenvar::Game::Path path(16, 0.01f);
  path.Reset({1, 1, 0});
  path.FlagCompleted();
  bus.GetDispatcher<DrawingPath>().Value(DrawingPath::Empty());
  bus.GetDispatcher<DrawingPath>().Value(DrawingPath(&path, 1, 1, {}));
  EXPECT_EQ(driver->CurrentStep(), TutorialStep::Draw);
  // Reset puts the same path back in progress; still flagged as completed, it would be ignored
  // like the one before.
  path.Reset({1, 1, 0});
  bus.GetDispatcher<DrawingPath>().Value(DrawingPath(&path, 1, 1, {}));
  EXPECT_EQ(driver->CurrentStep(), TutorialStep::Goal);
}

TEST_F(TutorialDriverTest, AStrokeInProgressWhenTheHintShowsAdvancesOnceAndNoFurther) {
  // The drawing channel replays a stroke under way: Draw advances inside its own subscription.
  Quenvar::Game::Path path(16, 0.01f);
  path.Reset({1, 1, 0});
  bus.GetDispatcher<DrawingPath>().Value(DrawingPath(&path, 1, 1, {}));
  Panel(UIPanelName::Main);
  StartDriver();
  Seconds(0.3);
  // Draw is left while it is still subscribing, yet the result must be one step forward, not two,
  // with the pause of the hint lifted.
  EXPECT_EQ(driver->CurrentStep(), TutorialStep::Goal);
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 1.f);
  // Draw's subscription has to be gone by now; if it were still alive, this stroke would advance
  // the tutorial again.
  bus.GetDispatcher<DrawingPath>().Value(DrawingPath(&path, 1, 1, {}));
  EXPECT_EQ(driver->CurrentStep(), TutorialStep::Goal);
}

TEST_F(TutorialDriverTest, GoalClearedDuringItsWaitShowsNothing) {
  db.Set<TutorialStep>("tuto.step", TutorialStep::Goal);
  Panel(UIPanelName::Battle);
  StartDriver();
  Seconds(1);
  // One second into Goal's three-second wait. The three seconds that follow go past its end, so a
  // wait that outlived the driver would show its message.
  engine::Destroy(driver->gameObject());
  // The fixture's pointer would otherwise refer to a destroyed component.
  driver = nullptr;
  Seconds(3);
  EXPECT_EQ(MessageText(), "");
  EXPECT_TRUE(ShownHighlights().empty());
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 1.f);
}

TEST_F(TutorialDriverTest, NoMoreHammerReachedEmptyTopsUpAndWaitsForTheNextEmpty) {
  db.Set<TutorialStep>("tuto.step", TutorialStep::NoMoreHammer);
  Panel(UIPanelName::Battle);
  StartDriver();
  Frames(1);
  // The wallet starts at 0, from where it could not run out again. The step therefore gives 1 and
  // stays silent until the drop from 1 to 0.
  EXPECT_EQ(Ham(), 1);
  EXPECT_EQ(MessageText(), "");
  wallet->Add(WalletCurrency::Ham, -1);
  EXPECT_EQ(MessageText(), "tuto_hammer_empty");
}

TEST_F(TutorialDriverTest, UpgradeHammerFollowsTheCoinsAgainstTheNextPrice) {
  db.Set<TutorialStep>("tuto.step", TutorialStep::UpgradeHammer);
  wallet->Set(WalletCurrency::Coin, 35);  // prices 10, 20, 40
  Panel(UIPanelName::Battle);
  StartDriver();
  Frames(1);
  Panel(UIPanelName::Main);
  const engine::Vector2 upgrade = registry->Get2dPosition(TutorialId::UIAnchorArrowUpgradeHammer);
  EXPECT_EQ(ArrowAt(), upgrade);
  EXPECT_EQ(showEffect->playCount(), 1);
  Frames(2);
  EXPECT_EQ(MessageText(), "tuto_upgrade_hammer");
  EXPECT_EQ(showEffect->playCount(), 1);  // same point: no replay
  struct Change {
    bool buy;
    int spend;
    std::string text;
    std::vector<TutorialId> highlights;
  };
  // Starting with 35 coins: paying 10 leaves 25 against the next price of 20, so the hint keeps
  // pointing at the upgrade. Adding 0 changes nothing. Paying 20 leaves 5 against 40, and the hint
  // moves to the start button.
  const Change changes[] = {{true, 10, "tuto_continue_upgrading", {TutorialId::UIIrisUpgradeHammer}},
                            {false, 0, "tuto_continue_upgrading", {TutorialId::UIIrisUpgradeHammer}},
                            {true, 20, "tuto_continue", {TutorialId::UIIrisStart}}};
  std::string before = MessageText();
  for (const Change& c : changes) {
    // Raising the level takes no coins, so the price is removed separately on the next line.
    if (c.buy) idle->Get(IdleLevelId::Hammer)->Inc();
    wallet->Add(WalletCurrency::Coin, -c.spend);
    EXPECT_EQ(MessageText(), before) << "the check waits two frames";
    Frames(2);
    EXPECT_EQ(MessageText(), c.text) << c.spend;
    EXPECT_EQ(ShownHighlights(), c.highlights) << c.spend;
    before = c.text;
  }
  EXPECT_EQ(ArrowAt(), registry->Get2dPosition(TutorialId::UIAnchorArrowStart));
  Panel(UIPanelName::Battle);
  EXPECT_EQ(Stored(), TutorialStep::UpgradeForce);
  EXPECT_FALSE(ArrowShown());
  EXPECT_TRUE(ShownHighlights().empty());
}

TEST_F(TutorialDriverTest, TheElementArrowStandsAHundredPixelsAboveItsScreenPoint) {
  db.Set<TutorialStep>("tuto.step", TutorialStep::UnlockElementOnMap);
  auto& element = Announcer(TutorialEventName::ShowElementToUnlock, 20, 30);  // screen (200, 300)
  Panel(UIPanelName::Battle);
  StartDriver();
  Frames(1);
  Announce(element);
  auto& cv = *canvas->GetComponent<engine::ui::Canvas>();
  // The hundred pixels are added in screen space, from (200, 300) to (200, 400), and the sum is
  // then converted to canvas units. The mask is placed at the unshifted point.
  EXPECT_EQ(ArrowAt(), cv.ScreenToCanvas({200, 400}));
  auto mask = registry->Get(TutorialId::UIIrisUMaskUnlockOnMap)->position();
  EXPECT_EQ(engine::Vector2(mask.x, mask.y), cv.ScreenToCanvas({200, 300}));
  // A later announcement is not seen by a step that waits afterwards: the channel rests at None.
  EXPECT_EQ(bus.GetDispatcher<TutorialEvent>().Value().EventName, TutorialEventName::None);
}

TEST_F(TutorialDriverTest, DestroyingTheDriverHidesWhatTheStepShows) {
  db.Set<TutorialStep>("tuto.step", TutorialStep::UpgradeHammer);
  Panel(UIPanelName::Battle);
  StartDriver();
  Frames(1);
  Panel(UIPanelName::Main);
  // This step does not pause the game, so the scale is set to 0 by hand; otherwise the final check
  // for 1 would hold even if clearing left it alone.
  Quenvar::Sdk::QvTime::scale = 0;
  ASSERT_TRUE(ArrowShown());
  engine::Destroy(driver->gameObject());
  driver = nullptr;
  EXPECT_FALSE(ArrowShown());
  EXPECT_EQ(VisibleSlots(), (std::vector<bool>{false, false, false}));
  EXPECT_TRUE(ShownHighlights().empty());
  EXPECT_EQ(Quenvar::Sdk::QvTime::scale, 1.f);
  // Hiding the hint does not count as progress, so the same step is resumed next time.
  EXPECT_EQ(Stored(), TutorialStep::UpgradeHammer);
}

TEST_F(TutorialDriverTest, MessageSlotsShowOnlyTheirOwnKey) {
  struct Case {
    TutorialMessageKey key;
    std::string text;
    bool withButton;
    std::vector<bool> visible;
  };
  // The cases run on the same slots, so each one also has to hide what the previous one showed. An
  // empty text keeps its slot hidden even though the key matches.
  const Case cases[] = {{TutorialMessageKey::Top, "a", false, {false, true, false}},
                        {TutorialMessageKey::Bottom, "b", true, {true, false, false}},
                        {TutorialMessageKey::Center, "", true, {false, false, false}},
                        {TutorialMessageKey::None, "c", true, {false, false, false}}};
  for (const Case& c : cases) {
    bus.GetDispatcher<TutorialMessage>().Value(TutorialMessage{c.key, c.text, c.withButton});
    EXPECT_EQ(VisibleSlots(), c.visible) << c.text;
    // Uses find because operator[] would insert a null slot for a key that has none, such as None.
    if (auto it = slots.find(c.key); it != slots.end() && it->second->activeSelf()) {
      EXPECT_EQ(it->second->transform().Find("button")->gameObject().activeSelf(), c.withButton);
      EXPECT_EQ(it->second->transform().Find("text")->gameObject().GetComponent<engine::ui::Text>()->text,
                c.text);
    }
  }
}

TEST_F(TutorialDriverTest, RegistryAndAnnouncers) {
  EXPECT_EQ(registry->Size(), 14);
  TutorialTransformContainer empty(screen);
  // An id without a transform gives null from Get, while asking for its position throws. The
  // number 14 is one past the last of the 14 ids and throws even from Get.
  EXPECT_EQ(empty.Get(TutorialId::UIIrisFood), nullptr);
  EXPECT_THROW(empty.Get2dPosition(TutorialId::UIIrisFood), engine::NullReferenceException);
  EXPECT_THROW(empty.Get(static_cast<TutorialId>(14)), engine::IndexOutOfRangeException);
  auto& later = scene().CreateObject("later");
  later.transform().setPosition({3, 4, 0});
  auto& r = later.AddComponent<TutorialRegister>();
  // The id is set before injection, which files the transform under it. World (3, 4) then reads as
  // UI position (30, 40).
  r.id = TutorialId::AnchorArrowUnlockOnMap;
  Inject(r);
  EXPECT_EQ(registry->Get(TutorialId::AnchorArrowUnlockOnMap), &later.transform());
  EXPECT_EQ(registry->GetUIPosition(TutorialId::AnchorArrowUnlockOnMap), engine::Vector2(30, 40));

  auto& a = Announcer(TutorialEventName::ShowYellowArea, 0, 0);
  testsupport::Recorder<TutorialEvent> events(bus.GetObservable<TutorialEvent>());
  Announce(a);
  Announce(a);
  std::vector<TutorialEventName> names;
  for (const auto& e : events.values) names.push_back(e.EventName);
  using N = TutorialEventName;
  // The leading None is the value replayed to the recorder. Each announcement adds its name
  // followed by None, which makes five values for two calls, and the event at index 1 carries the
  // announcer's transform.
  EXPECT_EQ(names, (std::vector<N>{N::None, N::ShowYellowArea, N::None, N::ShowYellowArea, N::None}));
  EXPECT_EQ(events.values[1].SenderTr.get(), &a.transform());
}
