#include <gmock/gmock.h>

#include "engine/physics2d/Physics2DFixture.h"
#include "engine/time/Time.h"

using namespace engine;
using namespace physicstest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

constexpr float kDt = 0.02f;

TEST_F(Physics2DTest, PushedBodyMovesUntilItMeetsAWallAndBothSidesHearOnceAfterTheStep) {
  GameObject& ball = Ball("ball", {0, 0});
  ball.AddComponent<Pusher>().force = {5, 0};
  GameObject& wall = Block("wall", {3, 0});

  Frames(120);

  // The disc (radius 0.5) rests against the box's face at x = 2.5.
  Vector3 p = ball.transform().position();
  EXPECT_NEAR(p.x, 2.0f, 0.05f);
  EXPECT_NEAR(p.y, 0.0f, 1e-4f);
  EXPECT_THAT(Ears(ball).calls, ElementsAre("enter wall"));
  EXPECT_THAT(Ears(wall).calls, ElementsAre("enter ball"));
  EXPECT_TRUE(Ears(ball).sawTransformAfterStep);
}

TEST_F(Physics2DTest, SensorGivesTriggerEnterToBothSidesAndLetsTheBodyThrough) {
  GameObject& ball = Ball("ball", {0, 0});
  ball.GetComponent<Rigidbody2D>()->setVelocity({10, 0});
  GameObject& zone = Block("zone", {2, 0}, "Default", /*trigger=*/true);

  Steps(50);

  EXPECT_GT(ball.transform().position().x, 9.f);
  EXPECT_THAT(Ears(ball).calls, ElementsAre("trigger zone"));
  EXPECT_THAT(Ears(zone).calls, ElementsAre("trigger ball"));
}

TEST_F(Physics2DTest, LayerMatrixDecidesWhichPairsTouch) {
  struct Case {
    const char* ballLayer;
    const char* blockLayer;
    bool trigger;
    bool touches;
  };
  const Case cases[] = {
      {"Insect", "Wall", false, true},   {"Insect", "Insect", false, false},
      {"Ghost", "Insect", false, false}, {"Ghost", "Default", false, true},
      {"Insect", "Zone", true, true},    {"Zone", "Zone", true, false},
      {"Ghost", "Zone", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ballLayer) + " vs " + c.blockLayer);
    GameObject& ball = Ball("ball", {0, 0}, c.ballLayer);
    ball.GetComponent<Rigidbody2D>()->setVelocity({10, 0});
    GameObject& block = Block("block", {2, 0}, c.blockLayer, c.trigger);
    Steps(30);
    EXPECT_EQ(!Ears(ball).calls.empty(), c.touches);
    EXPECT_EQ(!Ears(block).calls.empty(), c.touches);
    // A solid pair that touches stops the ball; anything else lets it pass.
    EXPECT_EQ(ball.transform().position().x < 2.f, c.touches && !c.trigger);
    Destroy(ball);
    Destroy(block);
  }
}

TEST_F(Physics2DTest, KinematicBodyIgnoresForcesUntilItTurnsDynamic) {
  GameObject& wall = Ball("wall", {0, 0});
  auto& rb = *wall.GetComponent<Rigidbody2D>();
  rb.setBodyType(RigidbodyType2D::Kinematic);
  wall.AddComponent<Pusher>().force = {0, 10};
  // A dynamic ball thrown at it does not move it either.
  GameObject& ball = Ball("ball", {-3, 0});
  ball.GetComponent<Rigidbody2D>()->setVelocity({10, 0});

  Frames(60);
  EXPECT_EQ(rb.position(), Vector2(0, 0));
  EXPECT_EQ(rb.velocity(), Vector2(0, 0));
  EXPECT_THAT(Ears(wall).calls, ElementsAre("enter ball"));

  rb.setBodyType(RigidbodyType2D::Dynamic);
  Frames(30);
  EXPECT_GT(rb.position().y, 0.1f);
  Vector2 v = rb.velocity();
  EXPECT_GT(v.y, 0.f);

  // Back to kinematic: it keeps its velocity and the force no longer adds to it.
  rb.setBodyType(RigidbodyType2D::Kinematic);
  Frames(30);
  EXPECT_NEAR(rb.velocity().y, v.y, 1e-4f);
}

TEST_F(Physics2DTest, MassSetAtRunTimeScalesTheResponseToAForce) {
  enum class Shape { Circle, Box, Edge };
  struct Case {
    Shape shape;
    float mass;
    bool setWhileKinematic;
  };
  const Case cases[] = {{Shape::Circle, 1, false}, {Shape::Circle, 4, false}, {Shape::Box, 0.5f, false},
                        {Shape::Edge, 2, false},   {Shape::Circle, 4, true},  {Shape::Edge, 8, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "shape " << static_cast<int>(c.shape) << " mass " << c.mass
                                    << (c.setWhileKinematic ? " set while kinematic" : ""));
    GameObject& go = Object("body", {0, 0});
    auto& rb = go.AddComponent<Rigidbody2D>();
    if (c.shape == Shape::Circle) go.AddComponent<CircleCollider2D>();
    if (c.shape == Shape::Box) go.AddComponent<BoxCollider2D>();
    if (c.shape == Shape::Edge) go.AddComponent<EdgeCollider2D>().setPoints({{-2, 0}, {0, 1}, {2, 0}});
    if (c.setWhileKinematic) rb.setBodyType(RigidbodyType2D::Kinematic);
    rb.setMass(c.mass);
    if (c.setWhileKinematic) rb.setBodyType(RigidbodyType2D::Dynamic);

    rb.AddForce({10, 0});
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, 10.f / c.mass * kDt, 1e-5f);
    // The force lasted one step only.
    Steps(1);
    EXPECT_NEAR(rb.velocity().x, 10.f / c.mass * kDt, 1e-5f);
    Destroy(go);
  }
}

TEST_F(Physics2DTest, MassRefusesNegativeAndKeepsAPositiveFloor) {
  GameObject& go = Ball("ball", {0, 0});
  auto& rb = *go.GetComponent<Rigidbody2D>();
  EXPECT_THROW(rb.setMass(-1), ArgumentOutOfRangeException);
  EXPECT_FLOAT_EQ(rb.mass(), 1.f);
  rb.setMass(0);
  EXPECT_GT(rb.mass(), 0.f);
  rb.AddForce({1, 0});
  Steps(1);
  EXPECT_TRUE(std::isfinite(rb.velocity().x));
}

TEST_F(Physics2DTest, EdgeWithFewerThanTwoDistinctPointsIsRefused) {
  GameObject& go = Object("edge", {0, 0});
  auto& edge = go.AddComponent<EdgeCollider2D>();
  const std::vector<Vector2> before = edge.points();
  const std::vector<std::vector<Vector2>> bad = {
      {}, {{1, 1}}, {{1, 1}, {1, 1}}, {{0, 0}, {0.001f, 0}, {0, 0.002f}}, {{0, 0}, {NAN, 1}}};
  for (const auto& points : bad) {
    EXPECT_THROW(edge.setPoints(points), ArgumentException) << points.size() << " points";
    EXPECT_EQ(edge.points(), before);
  }
  EXPECT_EQ(physics->bodyCount(), 1);

  // Going back over a point is fine: two distinct points.
  EXPECT_NO_THROW(edge.setPoints({{0, 0}, {1, 0}, {0, 0}}));
  EXPECT_EQ(edge.pointCount(), 3);
}

TEST_F(Physics2DTest, ShapeFlattenedByScaleIsLoggedAndStaysOutOfTheWorld) {
  GameObject& go = Object("flat", {0, 0});
  go.transform().setLocalScale({0, 0, 1});
  go.AddComponent<EdgeCollider2D>();
  go.AddComponent<CircleCollider2D>();
  EXPECT_EQ(physics->bodyCount(), 0);
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_THAT(logs[0], ::testing::HasSubstr("EdgeCollider2D on \"flat\""));
  EXPECT_THAT(logs[1], ::testing::HasSubstr("CircleCollider2D on \"flat\""));
  Steps(2);
}

TEST_F(Physics2DTest, HandlerDestroyingTheOtherSideLeavesItUnheardAndOutOfTheWorld) {
  GameObject& ball = Ball("ball", {0, 0});
  ball.GetComponent<Rigidbody2D>()->setVelocity({10, 0});
  GameObject& wall = Block("wall", {2, 0});
  Listener& ballEars = Ears(ball);
  Listener& wallEars = Ears(wall);
  for (Listener* ears : {&ballEars, &wallEars})
    ears->onCall = [](Collider2D& other) { Destroy(other.gameObject()); };

  Steps(20);

  // Whichever side heard first destroyed the other, which then heard nothing.
  EXPECT_EQ(ballEars.calls.size() + wallEars.calls.size(), 1u);
  EXPECT_EQ(physics->bodyCount(), 1);
  Frames(3);  // the freed object's body is gone: stepping goes on
  EXPECT_EQ(physics->bodyCount(), 1);
}

TEST_F(Physics2DTest, ObjectDestroyedByAnEarlierContactOfTheSameStepGetsNoLaterOnes) {
  // Two balls reach the wall in the same step; the wall goes at its first contact.
  GameObject& a = Ball("a", {0, 1});
  GameObject& b = Ball("b", {0, -1});
  a.GetComponent<Rigidbody2D>()->setVelocity({10, 0});
  b.GetComponent<Rigidbody2D>()->setVelocity({10, 0});
  GameObject& wall = Object("wall", {2, 0});
  wall.AddComponent<BoxCollider2D>().setSize({1, 4});
  auto& ears = wall.AddComponent<Listener>();
  ears.onCall = [&wall](Collider2D&) { Destroy(wall); };

  Steps(20);

  EXPECT_EQ(ears.calls.size(), 1u);
  EXPECT_LE(Ears(a).calls.size() + Ears(b).calls.size(), 1u);
  EXPECT_EQ(physics->bodyCount(), 2);
}

TEST_F(Physics2DTest, DisabledHandlersAndCollidersHearNothing) {
  GameObject& ball = Ball("ball", {0, 0});
  ball.GetComponent<Rigidbody2D>()->setVelocity({10, 0});
  Ears(ball).setEnabled(false);
  GameObject& wall = Block("wall", {2, 0});
  GameObject& off = Block("off", {2, 3});
  off.GetComponent<BoxCollider2D>()->setEnabled(false);
  GameObject& ghost = Ball("ghost", {0, 3});
  ghost.GetComponent<Rigidbody2D>()->setVelocity({10, 0});

  Steps(30);

  EXPECT_THAT(Ears(ball).calls, IsEmpty());
  EXPECT_THAT(Ears(wall).calls, ElementsAre("enter ball"));
  EXPECT_THAT(Ears(off).calls, IsEmpty());
  EXPECT_GT(ghost.transform().position().x, 3.f);
}

TEST_F(Physics2DTest, BodiesTakePosesSetByCodeAndChildCollidersRideTheirParentsBody) {
  GameObject& ball = Ball("ball", {0, 0});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  ball.transform().setPosition({10, 5, 3});
  Steps(1);
  EXPECT_EQ(rb.position(), Vector2(10, 5));
  EXPECT_FLOAT_EQ(ball.transform().position().z, 3.f);

  // A static block moved onto a resting ball touches it.
  GameObject& block = Block("block", {-20, 0});
  block.transform().setPosition({10, 5.9f, 0});
  Steps(1);
  EXPECT_THAT(Ears(block).calls, ElementsAre("enter ball"));

  // A collider on a child belongs to the parent's body.
  int before = physics->bodyCount();
  GameObject& child = scene().CreateObject("child", &ball.transform());
  child.transform().setLocalPosition({0, -2, 0});
  auto& childCollider = child.AddComponent<BoxCollider2D>();
  EXPECT_EQ(physics->bodyCount(), before);
  EXPECT_EQ(childCollider.attachedRigidbody(), &rb);
  rb.setVelocity({0, 0});
  ball.transform().setPosition({30, 0, 0});
  Steps(1);
  Bounds b = childCollider.bounds();
  EXPECT_NEAR(b.center.x, 30.f, 1e-4f);
  EXPECT_NEAR(b.center.y, -2.f, 1e-4f);
}

TEST_F(Physics2DTest, DynamicBodyWritesItsRotationAboutZ) {
  GameObject& go = Ball("spinner", {0, 0});
  auto& rb = *go.GetComponent<Rigidbody2D>();
  rb.setAngularDrag(0);
  rb.setAngularVelocity(90);
  Steps(50);  // one second
  EXPECT_NEAR(rb.rotation(), 90.f, 0.5f);
  Vector3 x = go.transform().rotation() * Vector3(1, 0, 0);
  EXPECT_NEAR(x.x, 0.f, 0.01f);
  EXPECT_NEAR(x.y, 1.f, 0.01f);
}

TEST_F(Physics2DTest, ABodyWithFrozenRotationSlidesWhereAnOffCentreHitWouldTurnIt) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "free");
    // An edge-only rod, like a drawn wall, hit near one end by a disc.
    GameObject& rod = scene().CreateObject("rod");
    rod.transform().setPosition({0, 2, 0});
    auto& rb = rod.AddComponent<Rigidbody2D>();
    rb.setAngularDrag(0);
    rb.setFreezeRotation(frozen);
    rod.AddComponent<EdgeCollider2D>().setPoints({{-3, 0}, {3, 0}});
    GameObject& ball = Ball("ball", {2.5f, 0});
    ball.GetComponent<Rigidbody2D>()->setVelocity({0, 8});
    Steps(25);
    EXPECT_GT(rb.position().y, 2.05f);  // the rod was shoved either way
    if (frozen) EXPECT_EQ(rb.rotation(), 0.f);
    else EXPECT_GT(std::abs(rb.rotation()), 1.f);
    Destroy(rod);
    Destroy(ball);
    Steps(1);
  }
}

TEST_F(Physics2DTest, BoundsFollowShapePoseAndScale) {
  GameObject& go = Object("box", {1, 2});
  go.transform().setRotation(math::Euler({0, 0, 90}));
  go.transform().setLocalScale({2, 1, 1});
  auto& box = go.AddComponent<BoxCollider2D>();
  box.setSize({1, 3});
  box.setOffset({1, 0});
  Bounds b = box.bounds();
  // Local x (scaled by 2) points along world y.
  EXPECT_NEAR(b.center.x, 1.f, 1e-4f);
  EXPECT_NEAR(b.center.y, 4.f, 1e-4f);
  EXPECT_NEAR(b.size().x, 3.f, 1e-4f);
  EXPECT_NEAR(b.size().y, 2.f, 1e-4f);

  auto& edge = Object("edge", {0, 0}).AddComponent<EdgeCollider2D>();
  edge.setPoints({{-1, 0}, {2, 3}});
  EXPECT_EQ(edge.bounds().min(), Vector3(-1, 0, 0));
  EXPECT_EQ(edge.bounds().max(), Vector3(2, 3, 0));
}

TEST_F(Physics2DTest, WorldGoneFirstLeavesComponentsQuietAndNewOnesAreLogged) {
  GameObject& ball = Ball("ball", {0, 0});
  auto& rb = *ball.GetComponent<Rigidbody2D>();
  rb.setVelocity({1, 2});
  physics.reset();
  EXPECT_FALSE(rb.isSimulated());
  EXPECT_EQ(rb.velocity(), Vector2(1, 2));
  Frames(3);
  Ball("late", {0, 0});
  EXPECT_THAT(logs, ::testing::Contains(::testing::HasSubstr("no 2D physics world is running")));
  Destroy(ball);
  Frames(1);
}

TEST_F(Physics2DTest, OneWorldPerRuntime) {
  EXPECT_THROW(Physics2D second(runtime()), InvalidOperationException);
  EXPECT_EQ(&Physics2D::Current(), physics.get());
}

}  // namespace
