#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/signal/Signal.h"
#include "engine/anim/Animator.h"
#include "engine/input/InputSystem.h"
#include "services/capture/AdRecEntries.h"
#include "services/capture/AdRecHelpBrain.h"
#include "support/EngineFixture.h"
#include "support/Recorder.h"

using namespace Quenvar::Sdk;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

/// Writes every trigger it receives to a shared log as "name start a" or "name key a".
class LoggingEntry : public engine::Component, public IAdRecEntry {
 public:
  std::vector<std::string>* log = nullptr;
  void StartTrigger(const std::string& t) override { log->push_back(gameObject().name() + " start " + t); }
  void KeyTrigger(const std::string& t) override { log->push_back(gameObject().name() + " key " + t); }
};

class AdRecDirectorTest : public testsupport::EngineFixture {
 protected:
  LoggingEntry& Entry(const std::string& name, bool active = true) {
    auto& go = scene().CreateObject(name);
    go.SetActive(active);
    auto& e = go.AddComponent<LoggingEntry>();
    e.log = &log;
    return e;
  }
  AdRecHelpBrain& Brain(std::vector<std::string> start, std::vector<AdRecCommand> keys = {}) {
    // Disabled while configured, so the enabling sees the fields.
    auto& go = scene().CreateObject("brain");
    go.SetActive(false);
    auto& b = go.AddComponent<AdRecHelpBrain>();
    b.startCommands = std::move(start);
    b.keyCommands = std::move(keys);
    b.delayStart = 0.5f;
    go.SetActive(true);
    return b;
  }
  void Key(engine::Key k, bool down) { runtime().input().PushKey(k, down); }

  std::vector<std::string> log;
};

TEST_F(AdRecDirectorTest, SendsEveryStartTriggerToEachEntryInTurnAfterTheDelay) {
  Entry("first");
  Entry("hidden", false);  // inactive objects are collected too
  Brain({"a", "b"});
  Frames(25);
  EXPECT_THAT(log, IsEmpty());
  Frames(10);
  EXPECT_THAT(log, ElementsAre("first start a", "first start b", "hidden start a", "hidden start b"));
  Frames(60);
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(AdRecDirectorTest, EntriesAddedAfterTheEnablingReceiveNothing) {
  Entry("early");
  AdRecHelpBrain& brain = Brain({"a"});
  Entry("late");
  Frames(40);
  brain.BroadcastTrigger("x");
  EXPECT_THAT(log, ElementsAre("early start a", "early key x"));
}

TEST_F(AdRecDirectorTest, AKeyBroadcastsItsTriggerOnceInTheFrameItGoesDownAfterTheStart) {
  Entry("e");
  Brain({}, {{engine::Key::K, "k"}, {engine::Key::J, "j"}});
  Key(engine::Key::K, true);  // before the start triggers: ignored
  Frames(2);
  Key(engine::Key::K, false);
  Frames(40);
  EXPECT_THAT(log, IsEmpty());

  Key(engine::Key::J, true);
  Frames(30);  // held
  Key(engine::Key::J, false);
  Frames(2);
  Key(engine::Key::J, true);
  Frames(1);
  EXPECT_THAT(log, ElementsAre("e key j", "e key j"));
}

TEST_F(AdRecDirectorTest, DestroyedEntriesAreSkipped) {
  LoggingEntry& gone = Entry("gone");
  Entry("kept");
  AdRecHelpBrain& brain = Brain({});
  engine::Destroy(gone.gameObject());
  brain.BroadcastTrigger("x");
  EXPECT_THAT(log, ElementsAre("kept key x"));
}

TEST_F(AdRecDirectorTest, BroadcastTriggerRunsThroughTheDirectorAndFailsWithoutOne) {
  auto& lonely = scene().CreateObject("button").AddComponent<AdRecBroadcastTrigger>();
  Frames(1);
  EXPECT_THAT(logs, testing::Contains(testing::HasSubstr("no AdRecHelpBrain")));
  EXPECT_THROW(lonely.Run(), engine::NullReferenceException);

  Entry("e");
  Brain({});
  auto& button = scene().CreateObject("button2").AddComponent<AdRecBroadcastTrigger>();
  button.triggerKey = "go";
  Frames(1);
  button.Run();
  EXPECT_THAT(log, ElementsAre("e key go"));
}

// The entries, driven directly: start and key triggers are handled alike.

class AdRecEntriesTest : public testsupport::EngineFixture {
 protected:
  engine::GameObject& Object(const std::string& name, engine::GameObject* parent = nullptr) {
    return scene().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
};

TEST_F(AdRecEntriesTest, AnimatorTriggerSetsEveryMatchingCommandInOrder) {
  auto& go = Object("anim");
  auto& animator = go.AddComponent<engine::Animator>();
  auto& entry = go.AddComponent<AdRecAnimatorTrigger>();
  entry.commands = {{"jump", "Jump"}, {"other", "Wave"}, {"jump", "Land"}};
  entry.StartTrigger("jump");
  entry.KeyTrigger("Jump");  // letter case counts
  entry.KeyTrigger("other");
  EXPECT_THAT(animator.triggerLog(), ElementsAre("Jump", "Land", "Wave"));

  auto& bare = Object("bare").AddComponent<AdRecAnimatorTrigger>();  // no controller: nothing
  bare.commands = {{"jump", "Jump"}};
  EXPECT_NO_THROW(bare.KeyTrigger("jump"));
}

TEST_F(AdRecEntriesTest, GoVisibilityShowsOnItsActiveTriggerElseHidesOnItsDisableTrigger) {
  struct Case {
    const char* triggerActive;
    const char* triggerDisable;
    bool startActive;
    const char* trigger;
    bool expected;
  };
  const Case cases[] = {
      {"on", "off", false, "on", true},      {"on", "off", true, "off", false},
      {"on", "off", true, "other", true},    {"on", "off", false, "other", false},
      {"same", "same", false, "same", true},  // the active trigger is tried first
  };
  for (const Case& c : cases) {
    auto& go = Object(c.trigger);
    auto& entry = go.AddComponent<AdRecGoVisibility>();
    entry.triggerActive = c.triggerActive;
    entry.triggerDisable = c.triggerDisable;
    go.SetActive(c.startActive);
    entry.KeyTrigger(c.trigger);
    EXPECT_EQ(go.activeSelf(), c.expected) << c.trigger << " from " << c.startActive;
  }
}

TEST_F(AdRecEntriesTest, GoShowHidesItsObjectAfterTheDelayEachTimeItIsShown) {
  auto& go = Object("show");
  go.SetActive(false);
  auto& entry = go.AddComponent<AdRecGoShow>();
  entry.trigger = "show";
  entry.hideDelay = 0.5f;
  entry.KeyTrigger("nope");
  EXPECT_FALSE(go.activeSelf());
  entry.StartTrigger("show");
  EXPECT_TRUE(go.activeSelf());
  Frames(25);
  EXPECT_TRUE(go.activeSelf());
  Frames(10);
  EXPECT_FALSE(go.activeSelf());
}

TEST_F(AdRecEntriesTest, OpenPanelPublishesEveryMatchingPanelNameInOrder) {
  using Quenvar::IDS::UIPanelName;
  Quenvar::SDK::Signal signal;
  testsupport::Recorder<UIPanelName> panels(signal.GetObservable<UIPanelName>());
  auto& entry = Object("panel").AddComponent<AdRecOpenPanel>();
  entry.commands = {{"open", UIPanelName::Win}, {"x", UIPanelName::Fail}, {"open", UIPanelName::Upgrade}};
  entry.Construct(signal);
  entry.KeyTrigger("open");
  EXPECT_THAT(panels.values, ElementsAre(UIPanelName::None, UIPanelName::Win, UIPanelName::Upgrade));
  EXPECT_EQ(signal.GetDispatcher<UIPanelName>().Value(), UIPanelName::Upgrade);
}

TEST_F(AdRecEntriesTest, ResolveGoNamesWalksActiveObjectsByName) {
  auto& root = Object("Root");
  auto& mid = Object("Mid", &root);
  auto& leaf = Object("Leaf", &mid);
  auto& hiddenRoot = Object("Hidden");
  hiddenRoot.SetActive(false);
  auto& off = Object("Off", &root);
  Object("Leaf2", &off);
  off.SetActive(false);

  struct Case {
    std::vector<std::string> names;
    engine::GameObject* expected;
  };
  const Case cases[] = {
      {{"Root"}, &root},
      {{"Root", "Leaf"}, &leaf},  // any depth below
      {{"Root", "Mid", "Leaf"}, &leaf},
      {{"Root", "Root"}, &root},  // the object itself is searched first
      {{"Leaf"}, &leaf},          // the first name need not be a root
      {{}, nullptr},
      {{"Hidden"}, nullptr},
      {{"Root", "Leaf2"}, nullptr},  // below an inactive object
      {{"Root", "Missing", "Leaf"}, nullptr},
      {{"root"}, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ResolveGoNames(c.names), c.expected) << ::testing::PrintToString(c.names);
}

TEST_F(AdRecEntriesTest, SetToParentMovesUnderTheNamedObjectAtItsLocalPosition) {
  auto& holder = Object("Holder");
  holder.transform().setPosition({10, 0, 0});
  auto& go = Object("moved");
  auto& entry = go.AddComponent<AdRecSetToParent>();
  entry.trigger = "grab";
  entry.goNames = {"Holder"};
  entry.localPosition = {1, 2, 3};

  entry.KeyTrigger("other");
  EXPECT_EQ(go.transform().parent(), nullptr);
  entry.StartTrigger("grab");
  EXPECT_EQ(go.transform().parent(), &holder.transform());
  EXPECT_EQ(go.transform().position(), engine::Vector3(11, 2, 3));

  entry.goNames = {"Nobody"};  // a path to nothing changes nothing
  EXPECT_NO_THROW(entry.KeyTrigger("grab"));
  EXPECT_EQ(go.transform().parent(), &holder.transform());
}

TEST_F(AdRecEntriesTest, SyncTrFollowsTheNamedObjectWithItsOffsetUntilItIsDestroyed) {
  auto& target = Object("Target");
  target.transform().setPosition({5, 0, 0});
  auto& go = Object("follower");
  go.transform().setPosition({-1, -1, -1});
  auto& entry = go.AddComponent<AdRecSyncTr>();
  entry.trigger = "follow";
  entry.goNames = {"Target"};
  entry.offset = {0, 1, 0};

  Frames(1);
  EXPECT_EQ(go.transform().position(), engine::Vector3(-1, -1, -1));  // no target yet
  entry.KeyTrigger("follow");
  Frames(1);
  EXPECT_EQ(go.transform().position(), engine::Vector3(5, 1, 0));
  target.transform().setPosition({7, 0, 0});
  Frames(1);
  EXPECT_EQ(go.transform().position(), engine::Vector3(7, 1, 0));
  engine::Destroy(target);
  EXPECT_NO_THROW(Frames(2));
  EXPECT_EQ(go.transform().position(), engine::Vector3(7, 1, 0));
}

}  // namespace
