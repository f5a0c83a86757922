#include <gmock/gmock.h>

#include "core/common/QvTime.h"
#include "engine/physics2d/EdgeCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/render/MeshFilter.h"
#include "engine/spline/SplineComputer.h"
#include "kit/input/Path.h"
#include "game/walls/WallsFixture.h"

using namespace wallstest;
using Game::DrawingPath;
using Game::GameStatus;
using Game::Wall;
using Game::WallLife;
using Game::WallPusher;
using Quenvar::Sdk::QvTime;

namespace {

class WallTest : public WallsTest {
 protected:
  ~WallTest() override { QvTime::scale = 1; }

  /// A wall through the given ground points, released with the multiplier.
  Wall& Released(std::vector<engine::Vector2> points, float mult = 1) {
    Wall& w = NewWall();
    for (size_t i = 0; i < points.size(); ++i) w.AddPoint(static_cast<int>(i), {points[i].x, points[i].y, 0});
    w.Release(mult);
    return w;
  }
  static engine::Rigidbody2D& Body(Wall& w) { return *w.GetComponent<engine::Rigidbody2D>(); }
};

class BuilderTest : public WallsTest {
 protected:
  BuilderTest() : path(1024, 1) {
    auto& go = scene().CreateObject("Builder");
    builder = &go.AddComponent<Game::DrawWallController>();
    builder->wallTemplate = engine::AssetRef<engine::Template>(std::make_shared<engine::Template>(WallObject()));
    scene().container().Inject(*builder);
  }
  /// The path as the drawing input leaves it, published with cost 2.
  void Draw(std::vector<float> xs, bool complete = false) {
    for (size_t i = 0; i < xs.size(); ++i) {
      engine::Vector3 p{xs[i], 0, 0};
      if (i == 0) path.Reset(p);
      else path.Add(p);
      Publish();
    }
    if (complete) {
      path.FlagCompleted();
      Publish();
    }
  }
  void Publish() { bus.GetDispatcher<DrawingPath>().Value(DrawingPath(&path, 2, 2, {0.2f, 0.4f, 0.6f, 1})); }
  int Ham() { return wallet->Fortune(WalletCurrency::Ham); }

  Game::Path path;
  Game::DrawWallController* builder = nullptr;
};

}  // namespace

TEST_F(WallTest, ColourAndPoints) {
  Wall& w = NewWall();
  w.SetColor({0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(w.color(), engine::Color(0.2f, 0.4f, 0.6f, 0.15f));
  Wall& other = NewWall();
  other.SetColor({1, 0, 0, 1});
  EXPECT_EQ(w.color(), engine::Color(0.2f, 0.4f, 0.6f, 0.15f));  // each wall its own material

  w.AddLengthPoint(0, {0, 0, 0});
  w.AddLengthPoint(3, {3, 0, 0});  // past the end: appended
  w.AddLengthPoint(1, {0, 4, 0});  // replaced
  EXPECT_THAT(w.lengthPoints(), ::testing::ElementsAre(engine::Vector3(0, 0, 0), engine::Vector3(0, 4, 0)));
  EXPECT_FLOAT_EQ(Wall::CalculatePathLength({{0, 0, 0}, {3, 4, 0}, {3, 4, 2}}), 7);
  EXPECT_FLOAT_EQ(Wall::CalculatePathLength({{5, 5, 5}}), 0);

  w.AddPoint(2, {3, 4, 0});
  EXPECT_FLOAT_EQ(w.PathLength(), 7);
  EXPECT_EQ(w.GetComponent<engine::SplineComputer>()->pointCount(), 1);  // only AddPoint reaches the spline
}

TEST_F(WallTest, ReleaseMakesAPushedBodyWithACollider) {
  Wall& w = Released({{0, 0}, {2, 0}, {4, 0}}, 2);
  auto& rb = Body(w);
  EXPECT_EQ(rb.bodyType(), engine::RigidbodyType2D::Dynamic);
  EXPECT_EQ(rb.mass(), 1);
  auto* edge = w.GetComponent<engine::EdgeCollider2D>();
  ASSERT_NE(edge, nullptr);
  EXPECT_EQ(edge->points().size(), 3u);
  EXPECT_EQ(w.GetComponent<engine::SplineComputer>(), nullptr);
  ASSERT_NE(w.GetComponent<WallLife>(), nullptr);
  EXPECT_FLOAT_EQ(w.GetComponent<WallLife>()->life(), 4);

  // pushAcceleration 2, pushSpeed 3, dt 0.02: +0.08 a step; Force 5 × 2 = 10, mass 1 → 1.18
  auto& pusher = *w.GetComponent<WallPusher>();
  pusher.FixedUpdate();
  EXPECT_NEAR(pusher.speed(), 1.08f, 1e-5);
  EXPECT_NEAR(rb.mass(), 1 + 9 * 0.02f * 1.08f, 1e-5);
  pusher.FixedUpdate();
  EXPECT_NEAR(pusher.speed(), 1.16f, 1e-5);
}

TEST_F(WallTest, PushSpeedAtOrBelowOneStaysOne) {
  Wall& w = NewWall();
  w.pushSpeed = 1;
  w.AddPoint(0, {0, 0, 0});
  w.AddPoint(1, {2, 0, 0});
  w.Release(1);
  auto& pusher = *w.GetComponent<WallPusher>();
  pusher.FixedUpdate();
  EXPECT_FLOAT_EQ(pusher.speed(), 1);
}

TEST_F(WallTest, AMasslessTargetKeepsASmallMass) {
  Wall& w = Released({{0, 0}, {2, 0}}, 0);  // a zone its profile does not list
  auto& rb = Body(w);
  for (int i = 0; i < 400; ++i) w.GetComponent<WallPusher>()->FixedUpdate();
  EXPECT_GE(rb.mass(), WallPusher::kMinMass * 0.99f);
}

TEST_F(WallTest, ThePushFollowsTheGroundUp) {
  ground->transform().setRotation(glm::angleAxis(glm::radians(-90.f), engine::Vector3(0, 0, 1)));  // up = +x
  Wall& w = Released({{0, 0}, {0, 2}});
  Frames(30);
  EXPECT_GT(Body(w).position().x, 0.05f);
  EXPECT_NEAR(Body(w).position().y, 0, 0.01f);

  Wall& far = Released({{100, 100}, {100, 102}});  // no ground under it: along +y
  Frames(30);
  EXPECT_GT(Body(far).position().y, 0.05f);
}

TEST_F(WallTest, FrozenGameTimeHoldsAReleasedWallStill) {
  Wall& w = Released({{0, 0}, {2, 0}});
  Frames(10);
  QvTime::scale = 0;
  auto& rb = Body(w);
  engine::Vector2 at = rb.position();
  Frames(120);
  EXPECT_EQ(rb.position(), at);
  EXPECT_NE(w.GetComponent<WallLife>(), nullptr);  // no life lost either
}

TEST_F(WallTest, LeavesAfterItsLife) {
  Wall& w = Released({{0, 0}, {2, 0}});
  engine::Handle<engine::GameObject> go(w.gameObject());
  Frames(3 * 60 + 50);
  EXPECT_TRUE(go);
  Frames(20);
  EXPECT_FALSE(go);
}

TEST_F(WallTest, LeavesWhenTooFarFromWhereItWasReleased) {
  struct Case {
    float moved;
    bool stays;
  };
  for (Case c : {Case{54, true}, Case{55, false}}) {
    Wall& w = Released({{0, 0}, {2, 0}});
    engine::Handle<engine::GameObject> go(w.gameObject());
    w.GetComponent<WallPusher>()->setEnabled(false);
    Body(w).setBodyType(engine::RigidbodyType2D::Kinematic);
    w.transform().setPosition({0, c.moved, 0});
    Frames(61);
    EXPECT_EQ(static_cast<bool>(go), c.stays) << c.moved;
    if (go) engine::Destroy(*go);
  }
}

TEST_F(WallTest, EveryWallLeavesWhenTheLevelStops) {
  for (GameStatus s : {GameStatus::Win, GameStatus::Fail, GameStatus::Waiting}) {
    SetStatus(GameStatus::Running);
    engine::Handle<engine::GameObject> drawn(NewWall().gameObject());
    engine::Handle<engine::GameObject> released(Released({{0, 0}, {2, 0}}).gameObject());
    SetStatus(s);
    EXPECT_FALSE(drawn);
    EXPECT_FALSE(released);
  }
  engine::Handle<engine::GameObject> late(
      scene().container().Resolve<engine::inject::IFactory<engine::GameObject&, const engine::Template&>>().Create(
          wallTemplate));  // made while not running
  EXPECT_FALSE(late);
}

TEST_F(WallTest, AOnePointWallGetsNoCollider) {
  Wall& w = Released({{1, 1}});
  EXPECT_EQ(w.GetComponent<engine::EdgeCollider2D>(), nullptr);
  Wall& same = Released({{1, 1}, {1, 1}});
  EXPECT_EQ(same.GetComponent<engine::EdgeCollider2D>(), nullptr);
  Frames(5);  // the physics step copes with both
  EXPECT_NE(w.GetComponent<WallLife>(), nullptr);
}

TEST_F(BuilderTest, AStrokeBuildsAWallAndChargesItsLength) {
  Draw({0});
  Wall* w = builder->liveWall();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Ham(), 100);  // a one-point wall has no length
  EXPECT_EQ(w->color(), engine::Color(0.2f, 0.4f, 0.6f, 0.15f));
  path.Add({2, 0, 0});
  Publish();  // length 2 at cost 2: 4 spent
  EXPECT_EQ(Ham(), 96);
  path.Add({2.5f, 0, 0});  // length 2.5: exactly 1 due, nothing spent
  Publish();
  EXPECT_EQ(Ham(), 96);
  path.Add({3, 0, 0});  // moves the last point: length 3, 2 due
  Publish();
  EXPECT_EQ(Ham(), 94);
  path.FlagCompleted();
  Publish();
  EXPECT_EQ(builder->liveWall(), nullptr);
  EXPECT_TRUE(w->IsReleased());
  EXPECT_NE(w->GetComponent<WallPusher>(), nullptr);
}

TEST_F(BuilderTest, NothingIsBuiltWhileTheLevelDoesNotRun) {
  for (GameStatus s : {GameStatus::Waiting, GameStatus::Win, GameStatus::Fail}) {
    SetStatus(s);
    Draw({0, 3, 6}, true);
    EXPECT_EQ(builder->liveWall(), nullptr);
    EXPECT_EQ(Ham(), 100);
  }
}

TEST_F(BuilderTest, RunningOutOfMaterialReleasesTheWall) {
  wallet->Set(WalletCurrency::Ham, 3);
  Draw({0, 2});  // 4 due, 3 there: all of it spent
  EXPECT_EQ(Ham(), 0);
  Wall* w = builder->liveWall();
  ASSERT_NE(w, nullptr);
  path.Add({4, 0, 0});
  Publish();
  EXPECT_EQ(builder->liveWall(), nullptr);
  EXPECT_TRUE(w->IsReleased());
}

TEST_F(BuilderTest, AWallLostToAWinIsForgottenByTheNextStroke) {
  Draw({0, 2});
  engine::Handle<engine::GameObject> first(builder->liveWall()->gameObject());
  SetStatus(GameStatus::Win);
  EXPECT_FALSE(first);
  SetStatus(GameStatus::Running);
  int before = Ham();
  Draw({10, 11.5f});  // 1.5 × 2 = 3 due, counted from length 0
  ASSERT_NE(builder->liveWall(), nullptr);
  EXPECT_EQ(before - Ham(), 3);
}

TEST_F(BuilderTest, PointsAfterAnObstacleReleaseNothingMore) {
  Draw({0, 2}, true);
  EXPECT_EQ(builder->liveWall(), nullptr);
  path.Add({4, 0, 0});
  Publish();
  EXPECT_EQ(builder->liveWall(), nullptr);
}
