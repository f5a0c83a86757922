#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/GameObject.h"
#include "kit/ui/PivotAnimation.h"
#include "kit/ui/UITweenScaleFunction.h"
#include "support/EngineFixture.h"

using namespace Quenvar::SDK;
using engine::Vector3;

namespace {

class PivotAnimationTest : public testsupport::EngineFixture {
 protected:
  PivotAnimation& Make(engine::Transform* parent = nullptr) {
    auto& go = scene().CreateObject("icon", parent);
    auto& a = go.AddComponent<PivotAnimation>();
    scene().container().Inject(a);
    return a;
  }
  /// A flight from (0, 0, 0) to (10, 0, 0) bent through (5, 10, 0) over 1 s.
  void Configure(PivotAnimation& a) {
    a.StartPosition({0, 0, 0});
    a.EndPosition({10, 0, 0});
    a.PivotPosition({5, 10, 0});
    a.Duration(1);
  }
};

void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

}  // namespace

TEST_F(PivotAnimationTest, FlightBendsTowardThePivotAndEndsWithTheCallbackAtTheEndPose) {
  auto& a = Make();
  Configure(a);
  a.StartScale({1, 1, 1});
  a.PivotScale({3, 3, 3});
  a.EndScale({0, 0, 0});
  a.EndRotation(engine::math::Euler({0, 0, 90}));
  int calls = 0;
  IPivotAnimation* seen = nullptr;
  a.Run([&](IPivotAnimation& self) {
    ++calls;
    seen = &self;
  });
  EXPECT_TRUE(a.IsPlaying());
  Frames(30);  // u = 0.5: start + (pivot + (end - pivot)/2 - start)/2
  engine::Transform& tr = a.Tr();
  ExpectNear(tr.position(), {3.75f, 2.5f, 0});
  ExpectNear(tr.localScale(), {1.25f, 1.25f, 1.25f});  // the same curve through the pivot scale
  EXPECT_NEAR(a.TimeLeftSec(), 0.5f, 1e-3f);
  Frames(29);
  EXPECT_EQ(calls, 0);
  Frames(2);  // past the total
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(seen, &a);
  ExpectNear(tr.position(), {10, 0, 0});
  ExpectNear(tr.localScale(), {0, 0, 0});
  EXPECT_NEAR(std::abs(glm::dot(tr.rotation(), engine::math::Euler({0, 0, 90}))), 1.f, 1e-5f);
  EXPECT_FALSE(a.IsPlaying());
  Frames(5);
  EXPECT_EQ(calls, 1);
}

TEST_F(PivotAnimationTest, ZeroDurationsFinishAtOnceOrPutTheirChannelAtItsEnd) {
  // Total 0 with a callback: the end pose on the first frame.
  auto& a = Make();
  a.StartPosition({1, 1, 1});
  a.EndPosition({4, 4, 4});
  int calls = 0;
  a.Run([&](IPivotAnimation&) { ++calls; });
  Frames(1);
  EXPECT_EQ(calls, 1);
  ExpectNear(a.Tr().position(), {4, 4, 4});

  // Without a callback nothing moves.
  auto& b = Make();
  b.StartPosition({1, 1, 1});
  b.EndPosition({4, 4, 4});
  b.Run({});
  Frames(1);
  ExpectNear(b.Tr().position(), {1, 1, 1});
  EXPECT_FALSE(b.IsPlaying());

  // A channel of no duration inside a positive total is at its end from the first moving frame.
  auto& c = Make();
  Configure(c);
  c.ScaleDuration(0);
  c.EndScale({3, 3, 3});
  c.Run({});
  Frames(1);
  ExpectNear(c.Tr().localScale(), {3, 3, 3});
  EXPECT_LT(c.Tr().position().x, 1.f);
}

TEST_F(PivotAnimationTest, PauseHoldsTheStartPoseOnTheEngineClock) {
  auto& a = Make();
  Configure(a);
  a.Pause(0.49f);
  a.Run({});
  Frames(30);  // the frame that ends the pause does not advance the run
  ExpectNear(a.Tr().position(), {0, 0, 0});
  Frames(1);
  EXPECT_GT(a.Tr().position().x, 0.f);
}

TEST_F(PivotAnimationTest, EndPositionResetsThePivotAndResetKeepsPauseAndMode) {
  auto& a = Make();
  a.StartPosition({2, 0, 0});
  a.PivotPosition({0, 9, 0});
  a.EndPosition({4, 2, 0});
  ExpectNear(a.PivotPosition(), {3, 1, 0});

  a.Pause(0.25f);
  a.Mode(AnimationMode::Local);
  a.TweenPosition(UITweenScaleFunctionConversion::Apply(UITweenScaleFunction::QuadraticEaseIn));
  a.Duration(2);
  EXPECT_FLOAT_EQ(a.MoveDuration(), 2);
  EXPECT_FLOAT_EQ(a.RotationDuration(), 2);
  a.Reset();
  EXPECT_FLOAT_EQ(a.TweenPosition()(0.5f), 0.5f);
  ExpectNear(a.StartPosition(), {0, 0, 0});
  ExpectNear(a.EndScale(), {1, 1, 1});
  EXPECT_FLOAT_EQ(a.Duration(), 0);
  EXPECT_FLOAT_EQ(a.ScaleDuration(), 0);
  EXPECT_FLOAT_EQ(a.Pause(), 0.25f);
  EXPECT_EQ(a.Mode(), AnimationMode::Local);
  EXPECT_FLOAT_EQ(a.TimeLeftSec(), 0);  // elapsed 1 past a total of 0
  a.TweenScale({});                     // an empty curve counts as linear
  EXPECT_FLOAT_EQ(a.TweenScale()(0.25f), 0.25f);
}

TEST_F(PivotAnimationTest, StopKeepsThePoseAndRunInsideTheCallbackDoesNotSurvive) {
  auto& a = Make();
  Configure(a);
  a.Run([](IPivotAnimation&) { FAIL() << "a stopped run called back"; });
  Frames(15);
  Vector3 at = a.Tr().position();
  a.Stop();
  Frames(90);
  ExpectNear(a.Tr().position(), at);

  int inner = 0;
  a.Duration(0.1f);
  a.Run([&](IPivotAnimation& self) { self.Run([&](IPivotAnimation&) { ++inner; }); });
  Frames(60);
  EXPECT_EQ(inner, 0);
  EXPECT_FALSE(a.IsPlaying());
}

TEST_F(PivotAnimationTest, LocalModePlacesTheStartInWorldSpaceThenMovesLocally) {
  auto& parent = scene().CreateObject("parent");
  parent.transform().setPosition({100, 0, 0});
  auto& a = Make(&parent.transform());
  a.Mode(AnimationMode::Local);
  a.StartPosition({1, 0, 0});
  a.EndPosition({1, 0, 0});
  a.Duration(1);
  a.Run({});
  ExpectNear(a.Tr().position(), {1, 0, 0});
  Frames(1);
  ExpectNear(a.Tr().position(), {101, 0, 0});
}
