#include <gtest/gtest.h>

#include <vector>

#include "core/storage/MemoryDocumentDB.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "kit/ui/tutorial/ArrowLookRenderer.h"
#include "kit/ui/tutorial/ArrowState.h"
#include "kit/ui/tutorial/ArrowTargetRenderer.h"
#include "kit/ui/tutorial/TutoFinger.h"
#include "kit/ui/tutorial/TutorialActiveSelf.h"
#include "kit/ui/tutorial/TutorialStateMachine.h"
#include "support/EngineFixture.h"

namespace {

using engine::Vector3;
using Quenvar::SDK::TutorialState;
using Quenvar::SDK::TutorialStateMachine;
using Quenvar::SDK::Quenvar::SDK::Storage::MemoryDocumentDB;
using Quenvar::Sdk::Tutorial::ArrowTutorial::ArrowState;
using Quenvar::Sdk::Tutorial::ArrowTutorial::IArrowState;

void ExpectNear(Vector3 expected, Vector3 actual, float tolerance = 1e-4f) {
  EXPECT_NEAR(glm::distance(expected, actual), 0.f, tolerance)
      << "expected (" << expected.x << ", " << expected.y << ", " << expected.z << "), got (" << actual.x
      << ", " << actual.y << ", " << actual.z << ")";
}

// ---- State machine --------------------------------------------------------

TEST(TutorialStateMachineTest, NextStoresThenPublishesTheTransitionsAnswer) {
  MemoryDocumentDB store;
  TutorialStateMachine machine(store);
  std::vector<TutorialState> seen;
  machine.Observable().Subscribe([&](TutorialState s) {
    // Stored before it is published.
    EXPECT_EQ(store.Get<TutorialState>("tuto_sdk", TutorialState::ready), s);
    seen.push_back(s);
  });
  ASSERT_EQ(seen, std::vector<TutorialState>{TutorialState::ready});

  machine.Next();  // identity: nothing
  EXPECT_EQ(seen.size(), 1u);
  machine.SetStateChange([](TutorialState s) {
    return s == TutorialState::ready ? TutorialState::FirstRun : TutorialState::Finish;
  });
  machine.Next();
  machine.Next();
  EXPECT_EQ(seen, (std::vector<TutorialState>{TutorialState::ready, TutorialState::FirstRun,
                                              TutorialState::Finish}));
  machine.SetStateChange([](TutorialState s) { return s; });
  machine.Next();
  EXPECT_EQ(seen.size(), 3u);

  TutorialStateMachine reopened(store);  // the state persists
  TutorialState current = TutorialState::ready;
  reopened.Observable().Subscribe([&](TutorialState s) { current = s; });
  EXPECT_EQ(current, TutorialState::Finish);
}

class TutorialWidgetsTest : public testsupport::EngineFixture {
 protected:
  TutorialWidgetsTest() : machine(store) {
    scene().container().BindInstance(machine);
    scene().container().BindInstance<IArrowState>(arrows);
  }
  MemoryDocumentDB store;
  TutorialStateMachine machine;
  ArrowState arrows;
};

TEST_F(TutorialWidgetsTest, ObjectIsActiveOnlyInItsListedStates) {
  auto& go = scene().CreateObject("hint");
  go.SetActive(false);
  auto& self = go.AddComponent<Quenvar::SDK::TutorialActiveSelf>();
  self.activeStates = {TutorialState::FirstRun, TutorialState::SecondRace};
  scene().container().Inject(self);
  EXPECT_FALSE(go.activeSelf());  // ready is not listed

  int state = 0;
  machine.SetStateChange([&](TutorialState) {
    const TutorialState order[] = {TutorialState::FirstRun, TutorialState::FirstMerge,
                                   TutorialState::SecondRace};
    return order[state++];
  });
  machine.Next();
  EXPECT_TRUE(go.activeSelf());
  machine.Next();
  EXPECT_FALSE(go.activeSelf());
  machine.Next();  // a hidden object still listens
  EXPECT_TRUE(go.activeSelf());
}

TEST_F(TutorialWidgetsTest, FingerGlidesTowardItsTarget) {
  auto& go = scene().CreateObject("finger");
  go.transform().setPosition({6, 0, 0});
  auto& finger = go.AddComponent<Quenvar::SDK::TutoFinger>();
  Frames(1);  // no target yet: it heads for the origin
  ExpectNear({6 - 6 * 5.f / 60, 0, 0}, go.transform().position());

  go.transform().setPosition({0, 0, 0});
  finger.SetPosition({0, 12, 0});
  Frames(1);
  ExpectNear({0, 1, 0}, go.transform().position());
  Frames(300);
  ExpectNear({0, 12, 0}, go.transform().position());
}

// ---- Arrows ---------------------------------------------------------------

TEST_F(TutorialWidgetsTest, LookArrowCirclesTheMoverAndHidesNearTheTarget) {
  auto& mover = scene().CreateObject("mover").transform();
  arrows.SetMovableTransform(&mover);
  arrows.SetLookArrow(2, {10, 0, 0}, 3);
  std::vector<IArrowState::LookState> seen;
  arrows.ObservableLook().Subscribe([&](const IArrowState::LookState& s) { seen.push_back(s); });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_FALSE(seen[0].IsActive);  // the empty pose until the first tick

  struct Case {
    Vector3 mover, position;
    bool hidden;
  };
  for (Case c : {Case{{0, 0, 0}, {2, 0, 0}, false}, Case{{6, 0, 0}, {8, 0, 0}, false},
                 Case{{8, 0, 0}, {10, 0, 0}, true}, Case{{10, 0, 0}, {10, 0, 0}, true}}) {
    SCOPED_TRACE(c.mover.x);
    mover.setPosition(c.mover);
    arrows.LateTick();
    const auto& s = seen.back();
    EXPECT_TRUE(s.IsActive);
    EXPECT_EQ(s.IsHide, c.hidden);
    ExpectNear(c.position, s.Position);
    // Faces +x, and a mover on the target gets no direction at all.
    ExpectNear(c.mover.x < 10 ? Vector3(1, 0, 0) : Vector3(0, 0, 1), s.Rotation * Vector3(0, 0, 1));
  }
  size_t count = seen.size();
  arrows.LateTick();  // published every tick, changed or not
  EXPECT_EQ(seen.size(), count + 1);
}

TEST_F(TutorialWidgetsTest, TargetArrowHoversAndResetStopsBoth) {
  arrows.SetTargetArrow({4, 4, 0}, {0, 0, -1}, 1);  // no mover: it counts as the origin
  std::vector<IArrowState::TargetState> targets;
  arrows.ObservableTarget().Subscribe([&](const IArrowState::TargetState& s) { targets.push_back(s); });
  int looks = 0;
  arrows.ObservableLook().Subscribe([&](const IArrowState::LookState&) { ++looks; });
  arrows.LateTick();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_TRUE(targets[1].IsActive);
  EXPECT_FALSE(targets[1].IsHide);
  ExpectNear({4, 4, -1}, targets[1].Position);
  EXPECT_EQ(looks, 1);  // the look arrow was never set

  arrows.Reset();
  ASSERT_EQ(targets.size(), 3u);
  EXPECT_FALSE(targets[2].IsActive);
  EXPECT_EQ(looks, 2);
  arrows.LateTick();
  EXPECT_EQ(targets.size(), 3u);
  EXPECT_EQ(looks, 2);
}

TEST_F(TutorialWidgetsTest, RenderersFollowThePosesAndHide) {
  auto& lookGo = scene().CreateObject("look");
  auto& lookMesh = lookGo.AddComponent<engine::MeshRenderer>();
  scene().container().InstantiateComponent<Quenvar::Sdk::Tutorial::ArrowTutorial::ArrowLookRenderer>(lookGo);
  auto& targetGo = scene().CreateObject("target");
  auto& targetMesh = targetGo.AddComponent<engine::MeshRenderer>();
  scene().container().InstantiateComponent<Quenvar::Sdk::Tutorial::ArrowTutorial::ArrowTargetRenderer>(
      targetGo);
  EXPECT_FALSE(lookMesh.enabled());
  EXPECT_FALSE(targetMesh.enabled());  // the empty pose

  auto& mover = scene().CreateObject("mover").transform();
  arrows.SetMovableTransform(&mover);
  arrows.SetLookArrow(1, {0, 5, 0}, 2);
  arrows.SetTargetArrow({0, 5, 0}, {0, 1, 0}, 2);
  arrows.LateTick();  // ticked by hand: the fixture does not add it to the container's late ticks
  EXPECT_TRUE(lookMesh.enabled());
  EXPECT_TRUE(targetMesh.enabled());
  ExpectNear({0, 1, 0}, lookGo.transform().position());
  ExpectNear({0, 1, 0}, lookGo.transform().forward());
  ExpectNear({0, 6, 0}, targetGo.transform().position());

  mover.setPosition({0, 4, 0});  // within 2 of the target: both hide
  arrows.LateTick();
  EXPECT_FALSE(lookMesh.enabled());
  EXPECT_FALSE(targetMesh.enabled());
  ExpectNear({0, 5, 0}, lookGo.transform().position());

  mover.setPosition({0, 0, 0});
  arrows.LateTick();
  arrows.Reset();
  EXPECT_FALSE(lookMesh.enabled());
  EXPECT_FALSE(targetMesh.enabled());
}

}  // namespace
