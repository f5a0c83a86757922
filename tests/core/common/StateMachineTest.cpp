#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/common/BaseStateMachine.h"
#include "core/common/BaseStateMachineComponent.h"
#include "core/common/State.h"
#include "core/common/StateMachineDefinition.h"
#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace Quenvar::Sdk::AI::FSM;

namespace {

struct Journal : IShareData {
  std::vector<std::string> lines;
  engine::GameObject* owner = nullptr;
};
struct OtherData : IShareData {};

void Note(BaseStateMachine& m, std::string line) { m.SharedData<Journal>().lines.push_back(std::move(line)); }

class NamedAction : public IAction {
 public:
  explicit NamedAction(std::string name, std::function<void(BaseStateMachine&)> onRun = {})
      : name_(std::move(name)), onRun_(std::move(onRun)) {}
  void Init(BaseStateMachine& m) override { Note(m, "init " + name_); }
  void Run(BaseStateMachine& m) override {
    Note(m, "run " + name_);
    if (onRun_) onRun_(m);
  }
  std::string ToString() const override { return name_; }

 private:
  std::string name_;
  std::function<void(BaseStateMachine&)> onRun_;
};

class FixedDecision : public IDecision {
 public:
  FixedDecision(std::string name, bool answer) : name_(std::move(name)), answer_(answer) {}
  void Init(BaseStateMachine& m) override { Note(m, "init " + name_); }
  bool Decide(BaseStateMachine& m) override {
    Note(m, "decide " + name_);
    return answer_;
  }
  std::string ToString() const override { return name_; }

 private:
  std::string name_;
  bool answer_;
};

std::shared_ptr<IDecision> Decides(bool answer) { return std::make_shared<FixedDecision>("d", answer); }

class StateMachineTest : public testsupport::EngineFixture {
 protected:
  BaseStateMachine Machine(bool debug = false) {
    return BaseStateMachine(std::make_unique<Journal>(), debug);
  }
};

}  // namespace

TEST_F(StateMachineTest, TheLastApplicableTransitionDecides) {
  struct Case {
    const char* name;
    bool first;
    int firstTrue, firstFalse;  // -1: no state; else an index into the targets
    bool second;
    int secondTrue, secondFalse;
    int want;  // -1: Current stays the running state
  };
  const Case cases[] = {
      {"both true", true, 0, -1, true, 1, -1, 1},
      {"false without a false state", true, 0, -1, false, 1, -1, 0},
      {"true without a true state", false, -1, 0, true, -1, 1, 0},
      {"nothing applies", false, 0, -1, false, 1, -1, -1},
  };
  for (const Case& c : cases) {
    BaseStateMachine m(std::make_unique<Journal>(), false);
    State& start = m.CreateState<State>();
    State* targets[] = {&m.CreateState<State>(), &m.CreateState<State>()};
    auto pick = [&](int i) { return i < 0 ? nullptr : targets[i]; };
    start.Transition(Decides(c.first), pick(c.firstTrue), pick(c.firstFalse))
        .Transition(Decides(c.second), pick(c.secondTrue), pick(c.secondFalse));
    m.Current(&start);
    m.Run();
    EXPECT_EQ(m.Current(), c.want < 0 ? &start : targets[c.want]) << c.name;
  }
}

TEST_F(StateMachineTest, ActionsAndDecisionsInitialiseOncePerState) {
  BaseStateMachine m = Machine();
  State& s = m.CreateState<State>();
  s.Action(std::make_shared<NamedAction>("a"))
      .Action(std::make_shared<NamedAction>("b"))
      .Transition(std::make_shared<FixedDecision>("d", false), nullptr, nullptr);
  m.Current(&s);
  m.Run();
  m.Run();
  EXPECT_EQ(m.SharedData<Journal>().lines,
            (std::vector<std::string>{"init a", "init b", "init d", "run a", "run b", "decide d", "run a",
                                      "run b", "decide d"}));
}

TEST_F(StateMachineTest, AStateWithoutTransitionsFailsAfterItsActions) {
  BaseStateMachine m = Machine();
  State& s = m.CreateState<State>().Action(std::make_shared<NamedAction>("a"));
  m.Current(&s);
  try {
    m.Run();
    FAIL() << "no exception";
  } catch (const engine::SystemException& e) {
    EXPECT_STREQ(e.what(), "no transition for this state");
  }
  EXPECT_EQ(m.SharedData<Journal>().lines, (std::vector<std::string>{"init a", "run a"}));
  EXPECT_EQ(m.Current(), &s);
}

TEST_F(StateMachineTest, DebugLinesOnlyInDebugMode) {
  for (bool debug : {false, true}) {
    logs.clear();
    BaseStateMachine m = Machine(debug);
    State& s = m.CreateState<State>();
    s.Action(std::make_shared<NamedAction>("walk"))
        .Transition(std::make_shared<FixedDecision>("near", true), &s, nullptr);
    m.Current(&s);
    m.Run();
    if (!debug) {
      EXPECT_TRUE(logs.empty());
      continue;
    }
    ASSERT_EQ(logs.size(), 5u);
    EXPECT_EQ(logs[0], "FSM Run State");
    EXPECT_EQ(logs[1], "FSM init action walk");
    EXPECT_EQ(logs[2].rfind("FSM init transition ", 0), 0u) << logs[2];
    EXPECT_NE(logs[2].find("TransitionData"), std::string::npos) << logs[2];
    EXPECT_EQ(logs[3], "FSM Run Action walk");
    EXPECT_EQ(logs[4], "FSM run transition near");
  }
}

TEST_F(StateMachineTest, SharedDataOfAnotherTypeIsACasteError) {
  BaseStateMachine typed = Machine();
  EXPECT_NO_THROW(typed.SharedData<Journal>());
  BaseStateMachine empty(nullptr, false);
  for (BaseStateMachine* m : {&typed, &empty}) {
    try {
      m->SharedData<OtherData>();
      FAIL() << "no exception";
    } catch (const engine::SystemException& e) {
      EXPECT_STREQ(e.what(), "Caste error");
    }
  }
  EXPECT_THROW(empty.Run(), engine::NullReferenceException);
}

namespace {

// Two states: "idle" runs until `go` is set on the owner's journal, then "move".
class PatrolDefinition : public StateMachineDefinition {
 public:
  mutable int builds = 0;
  mutable std::function<void(BaseStateMachine&)> onIdleRun;

  IBaseState* Build(BaseStateMachine& m) const override {
    ++builds;
    State& idle = m.CreateState<State>();
    State& move = m.CreateState<State>();
    idle.Action(std::make_shared<NamedAction>("idle",
                                              [this](BaseStateMachine& sm) {
                                                if (onIdleRun) onIdleRun(sm);
                                              }))
        .Transition(std::make_shared<FixedDecision>("always", true), &move, nullptr);
    move.Action(std::make_shared<NamedAction>("move")).Transition(Decides(false), nullptr, nullptr);
    return &idle;
  }
  std::unique_ptr<IShareData> CreateSharedData(engine::GameObject& owner) const override {
    auto data = std::make_unique<Journal>();
    data->owner = &owner;
    return data;
  }
};

}  // namespace

TEST_F(StateMachineTest, TheComponentBuildsAtStartAndRunsOneStatePerFrame) {
  auto definition = std::make_shared<PatrolDefinition>();
  auto& go = scene().CreateObject("ant");
  auto& driver = go.AddComponent<BaseStateMachineComponent>();
  driver.definition = engine::AssetRef<StateMachineDefinition>(definition);
  driver.Reset();  // before Start: nothing
  EXPECT_EQ(driver.baseStateMachine, nullptr);

  Frames(3);
  ASSERT_NE(driver.baseStateMachine, nullptr);
  const Journal& journal = driver.baseStateMachine->SharedData<Journal>();
  EXPECT_EQ(journal.owner, &go);
  // Frame 1 runs idle (which switches to move); frames 2 and 3 run move.
  EXPECT_EQ(journal.lines,
            (std::vector<std::string>{"init idle", "init always", "run idle", "decide always", "init move",
                                      "init d", "run move", "decide d", "run move", "decide d"}));

  driver.Reset();
  EXPECT_EQ(definition->builds, 2);
  EXPECT_TRUE(driver.baseStateMachine->SharedData<Journal>().lines.empty());
  Frames(1);
  EXPECT_EQ(driver.baseStateMachine->SharedData<Journal>().lines,
            (std::vector<std::string>{"init idle", "init always", "run idle", "decide always"}));
}

TEST_F(StateMachineTest, AResetFromInsideTheMachineTakesEffectNextFrame) {
  auto definition = std::make_shared<PatrolDefinition>();
  auto& driver = scene().CreateObject("ant").AddComponent<BaseStateMachineComponent>();
  driver.definition = engine::AssetRef<StateMachineDefinition>(definition);
  definition->onIdleRun = [&driver, def = definition.get()](BaseStateMachine&) {
    if (def->builds == 1) driver.Reset();
  };
  Frames(2);
  EXPECT_EQ(definition->builds, 2);
  // The new machine ran its idle state in frame 2: the reset frame's decisions went to the old one.
  EXPECT_EQ(driver.baseStateMachine->SharedData<Journal>().lines,
            (std::vector<std::string>{"init idle", "init always", "run idle", "decide always"}));
}

TEST_F(StateMachineTest, AComponentWithoutADefinitionFailsItsFramesWithoutStopping) {
  auto& driver = scene().CreateObject("ant").AddComponent<BaseStateMachineComponent>();
  Frames(2);
  EXPECT_EQ(driver.baseStateMachine, nullptr);
  EXPECT_GE(logs.size(), 3u);  // Start, then each Update, logged by the loop
}
