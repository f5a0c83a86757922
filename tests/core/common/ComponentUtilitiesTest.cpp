#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/common/GoExtensions.h"
#include "core/common/IOnMessageTrigger.h"
#include "core/common/MessageQuery.h"
#include "core/common/TimeSpreadAction.h"
#include "engine/scene/Component.h"
#include "support/EngineFixture.h"

using namespace Quenvar::SDK;
using engine::GameObject;

namespace {

std::vector<std::string>* gCalls = nullptr;

/// Records the name of its object when triggered.
class Listener : public engine::Component, public IOnMessageTrigger {
 public:
  void OnTriggerMessage() override { gCalls->push_back(gameObject().name()); }
};

class Plain : public engine::Component {};

class ComponentUtilitiesTest : public testsupport::EngineFixture {
 protected:
  ComponentUtilitiesTest() { gCalls = &calls; }
  ~ComponentUtilitiesTest() override { gCalls = nullptr; }

  /// root(Listener) → a(inactive, Listener, Plain) → a1(Listener); root → b(Listener)
  GameObject& BuildTree() {
    GameObject& root = scene().CreateObject("root");
    root.AddComponent<Listener>();
    GameObject& a = scene().CreateObject("a", &root.transform());
    a.AddComponent<Listener>();
    a.AddComponent<Plain>();
    scene().CreateObject("a1", &a.transform()).AddComponent<Listener>();
    scene().CreateObject("b", &root.transform()).AddComponent<Listener>();
    a.SetActive(false);
    return root;
  }

  std::vector<std::string> calls;
};

}  // namespace

TEST_F(ComponentUtilitiesTest, MessageQueryTriggersEveryMarkedComponentInHierarchyOrder) {
  GameObject& root = BuildTree();
  MessageContainer container = MessageQuery::GetInChildren(root);
  EXPECT_EQ(container.messages.size(), 4u);  // inactive a and a1 included, Plain and Transforms left out
  container.Trigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"root", "a", "a1", "b"}));

  // A component destroyed after the query is skipped, not called.
  engine::Destroy(*root.transform().children()[1]->gameObject().GetComponent<Listener>());
  calls.clear();
  container.Trigger();
  EXPECT_EQ(calls, (std::vector<std::string>{"root", "a", "a1"}));
}

TEST_F(ComponentUtilitiesTest, BindChildrenVisitsInactiveComponentsInHierarchyOrder) {
  GameObject& root = BuildTree();
  std::vector<std::string> seen;
  GoExtensions::BindChildren<Listener>(root, [&](Listener& l) { seen.push_back(l.gameObject().name()); });
  EXPECT_EQ(seen, (std::vector<std::string>{"root", "a", "a1", "b"}));
  int plains = 0;
  GoExtensions::BindChildren<Plain>(root, [&](Plain&) { ++plains; });
  EXPECT_EQ(plains, 1);
}

TEST_F(ComponentUtilitiesTest, ClearAndDestroyDestroysEachObjectAndEmptiesTheList) {
  GameObject& a = scene().CreateObject("a");
  GameObject& b = scene().CreateObject("b");
  GameObject& gone = scene().CreateObject("gone");
  std::vector<engine::Handle<GameObject>> list{a, gone, b};
  engine::Destroy(gone);
  GoExtensions::ClearAndDestroy(list);
  EXPECT_TRUE(list.empty());
  EXPECT_FALSE(a.IsAlive());
  EXPECT_FALSE(b.IsAlive());
}

TEST_F(ComponentUtilitiesTest, TimeSpreadActionRunsAFewQueuedActionsAfterEachFrame) {
  Sdk::TimeSpread::TimeSpreadAction spread(2);
  scene().container().AddLateTickable(spread);
  std::vector<int> ran;
  for (int i = 1; i <= 5; ++i) spread.AddAction([&ran, i] { ran.push_back(i); });
  // An action queued while the batch runs waits for a later frame.
  spread.AddAction([&] {
    ran.push_back(6);
    spread.AddAction([&] { ran.push_back(7); });
  });

  const std::vector<std::vector<int>> afterFrame{
      {1, 2}, {1, 2, 3, 4}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6, 7}};
  for (const auto& expected : afterFrame) {
    Frames(1);
    EXPECT_EQ(ran, expected);
  }
  Frames(1);
  EXPECT_EQ(ran.size(), 7u);
}

TEST(TimeSpreadActionTest, AThrowingActionIsDroppedAndTheRestOfItsBatchRunsNextTime) {
  Sdk::TimeSpread::TimeSpreadAction spread(3);
  std::vector<int> ran;
  spread.AddAction([&] { ran.push_back(1); });
  spread.AddAction([] { throw std::runtime_error("boom"); });
  spread.AddAction([&] { ran.push_back(3); });
  spread.AddAction([&] { ran.push_back(4); });
  EXPECT_THROW(spread.LateTick(), std::runtime_error);
  EXPECT_EQ(ran, std::vector<int>{1});
  EXPECT_EQ(spread.Count(), 2u);
  spread.LateTick();
  EXPECT_EQ(ran, (std::vector<int>{1, 3, 4}));
}
