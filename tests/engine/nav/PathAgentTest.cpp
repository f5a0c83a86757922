#include <gmock/gmock.h>

#include "engine/nav/NavFixture.h"

using namespace engine;
using namespace navtest;

namespace {

constexpr float kFrame = 1.f / 60.f;

TEST_F(NavTest, AgentWalksAroundAnObstacleAtItsSpeedAndStopsOnTheDestination) {
  const Vector2 wallAt{0, -1}, wallSize{1, 8};  // from the grid's bottom edge up to y = 3
  Box(wallAt, wallSize);
  const float nodeSize = 0.25f;
  Finder({0, 0}, {20, 10}, nodeSize);
  PathAgent& agent = Insect({-6, 0}, 0.5f, 3.f);
  agent.setDestination({6, 0, 7});  // z does not matter
  agent.SearchPath();
  ASSERT_EQ(agent.pathStatus(), PathStatus::Complete);
  const float length = Length(agent.path());

  int arrivedAt = -1;
  for (int frame = 1; frame <= 600 && arrivedAt < 0; ++frame) {
    Frames(1);
    if (glm::distance(Where(agent), Vector2(6, 0)) < 0.01f) arrivedAt = frame;
  }
  ASSERT_GT(arrivedAt, 0) << "stuck at " << Where(agent).x << ", " << Where(agent).y;
  EXPECT_LT(arrivedAt * kFrame, length / 3.f * 1.05f + 0.1f);
  Frames(30);
  EXPECT_LT(glm::distance(Where(agent), Vector2(6, 0)), 0.01f);
  EXPECT_LT(glm::length(agent.GetComponent<Rigidbody2D>()->velocity()), 0.01f);
  // Its centre kept the radius from the wall, less the grid's resolution and one step's cut of a corner.
  float nearest = 1e9f;
  for (Vector2 p : WalkerOf(agent).trail) nearest = std::min(nearest, DistanceToBox(p, wallAt, wallSize));
  EXPECT_GE(nearest, 0.5f - 0.71f * nodeSize - 3.f * 0.02f);
}

TEST_F(NavTest, StopFlagHoldsTheBodyWhereItStandsKeepsThePathAndTheAgentWalksOnAfter) {
  Finder({0, 0}, {20, 10}, 0.5f);
  PathAgent& agent = Insect({-6, 0});
  agent.GetComponent<Rigidbody2D>()->setDrag(2.f);
  agent.setDestination({6, 0, 0});
  agent.SearchPath();
  const std::vector<Vector2> path(agent.path().begin(), agent.path().end());
  Walker& walker = WalkerOf(agent);
  Frames(45);
  ASSERT_GT(Where(agent).x, -5.f);
  EXPECT_NEAR(agent.GetComponent<Rigidbody2D>()->velocity().x, agent.maxSpeed(), 0.05f);

  // At full speed, then stopped: no glide on its drag, not for a step.
  walker.stop = true;
  Frames(1);
  const Vector2 stoppedAt = Where(agent);
  Frames(60);
  EXPECT_EQ(Where(agent), stoppedAt);
  EXPECT_EQ(agent.GetComponent<Rigidbody2D>()->velocity(), Vector2(0, 0));
  EXPECT_EQ(std::vector<Vector2>(agent.path().begin(), agent.path().end()), path);

  walker.stop = false;
  Frames(240);
  EXPECT_LT(glm::distance(Where(agent), Vector2(6, 0)), 0.01f);
}

TEST_F(NavTest, SteeringKeepsWhatContactsGiveTheBodyAndChangesItByAtMostTheAcceleration) {
  Finder({0, 0}, {20, 10}, 0.5f);
  PathAgent& agent = Insect({-6, 0}, 0.5f, 2.f);
  agent.setAcceleration(5.f);
  agent.setDestination({6, 0, 0});
  agent.SearchPath();
  Frames(60);
  Rigidbody2D& body = *agent.GetComponent<Rigidbody2D>();
  ASSERT_NEAR(body.velocity().x, 2.f, 0.01f);
  // A shove backwards (what a wall's contact gives) is not erased: the agent
  // wins its speed back at its acceleration, 5 units/s a second.
  body.setVelocity({-3.f, 0.f});
  Frames(6);  // 0.1 s: five fixed steps
  EXPECT_NEAR(body.velocity().x, -3.f + 5.f * 0.1f, 0.02f);
  Frames(60);
  EXPECT_NEAR(body.velocity().x, 2.f, 0.01f);
}

TEST_F(NavTest, AgentKeepsItsPathUntilAskedToSearchAgain) {
  PathFinder& finder = Finder({0, 0}, {20, 10}, 0.5f);
  PathAgent& agent = Insect({-6, 0});
  agent.setDestination({6, 0, 0});
  agent.SearchPath();
  Frames(20);
  // An obstacle shows up across its way; the graph learns of it at once.
  GameObject& wall = Object("wall", {0, 0}, "Obstacle");
  wall.SetActive(false);
  wall.AddComponent<BoxCollider2D>().setSize({1, 6});
  wall.AddComponent<GraphUpdater>();
  wall.SetActive(true);
  EXPECT_TRUE(finder.graph()->IsBlocked(finder.graph()->NodeAt({0, 0})));
  Frames(20);
  EXPECT_EQ(agent.path().size(), 2u);  // still the straight line it had

  agent.SearchPath();
  EXPECT_GT(agent.path().size(), 2u);
  EXPECT_EQ(agent.path().front(), Where(agent));
  Frames(400);
  EXPECT_LT(glm::distance(Where(agent), Vector2(6, 0)), 0.01f);
}

TEST_F(NavTest, AgentWithoutGraphBodyOrEnabledStateMovesNothing) {
  // No graph holder: the search leaves no path and the agent adds nothing,
  // so the body keeps the velocity it was given.
  PathAgent& lost = Insect({0, 0});
  lost.GetComponent<Rigidbody2D>()->setVelocity({2, 0});
  lost.setDestination({-5, 0, 0});
  lost.SearchPath();
  EXPECT_FALSE(lost.hasPath());
  EXPECT_TRUE(lost.path().empty());
  Frames(10);
  EXPECT_GT(Where(lost).x, 0.2f);

  Finder({0, 0}, {20, 10}, 0.5f);
  // No body: the search works, nothing is moved.
  GameObject& ghost = Object("ghost", {0, 2}, "Insect");
  auto& bodiless = ghost.AddComponent<PathAgent>();
  bodiless.setDestination({5, 2, 0});
  bodiless.SearchPath();
  EXPECT_TRUE(bodiless.hasPath());
  // Disabled: the body keeps whatever velocity it was given.
  PathAgent& off = Insect({0, -2});
  off.setDestination({-5, -2, 0});
  off.SearchPath();
  off.setEnabled(false);
  off.GetComponent<Rigidbody2D>()->setVelocity({1, 0});
  Frames(30);
  EXPECT_EQ(Where(bodiless), Vector2(0, 2));
  EXPECT_NEAR(Where(off).x, 0.5f, 0.02f);
}

TEST_F(NavTest, AgentsOutliveTheNavigationSystemQuietly) {
  Finder({0, 0}, {20, 10}, 0.5f);
  PathAgent& agent = Insect({0, 0});
  agent.setDestination({5, 0, 0});
  agent.SearchPath();
  navigation.reset();
  Frames(5);
  Destroy(agent.gameObject());
  Frames(1);
  EXPECT_TRUE(logs.empty());
}

}  // namespace

namespace {

float HeadingDegrees(const PathAgent& agent) {
  Vector3 r = agent.transform().right();
  return std::atan2(r.y, r.x) * math::kRad2Deg;
}

TEST_F(NavTest, AgentTurnsItsObjectTowardWhereItWalksAtItsRotationSpeed) {
  Finder({0, 0}, {20, 20}, 0.5f);
  PathAgent& agent = Insect({0, -6});
  agent.setRotationSpeed(180);
  agent.setDestination({0, 6, 0});  // straight up: a heading of 90 degrees
  agent.SearchPath();
  Frames(10);  // a few steps: moving, but turned by at most 180 degrees a second so far
  const float early = HeadingDegrees(agent);
  EXPECT_GT(early, 0.f);
  EXPECT_LE(early, 180.f * 10.f / 60.f + 0.01f);
  Frames(60);
  EXPECT_NEAR(HeadingDegrees(agent), 90.f, 1.f);

  // Back down: it turns round; settled on the end, the heading stays.
  agent.setDestination({0, -6, 0});
  agent.SearchPath();
  Frames(120);
  EXPECT_NEAR(HeadingDegrees(agent), -90.f, 1.f);
  WalkerOf(agent).stop = true;
  Frames(120);
  const float resting = HeadingDegrees(agent);
  Frames(30);
  EXPECT_FLOAT_EQ(HeadingDegrees(agent), resting);

  agent.setRotationSpeed(0);
  WalkerOf(agent).stop = false;
  agent.setDestination({6, -6, 0});
  agent.SearchPath();
  Frames(60);
  EXPECT_FLOAT_EQ(HeadingDegrees(agent), resting) << "rotation speed 0 keeps the heading";
}

}  // namespace
