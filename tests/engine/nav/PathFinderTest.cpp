#include <gmock/gmock.h>

#include <functional>

#include "engine/Exceptions.h"
#include "engine/nav/NavFixture.h"

using namespace engine;
using namespace navtest;
using ::testing::ElementsAre;

namespace {

// An 8 x 6 grid of unit nodes around the origin: node (x, y) covers
// [x - 4, x - 3] x [y - 3, y - 2].
constexpr Vector2 kSmall{8, 6};

TEST_F(NavTest, ScanBlocksTheNodesEachShapeOverlaps) {
  struct Case {
    const char* name;
    std::function<void()> build;
    const char* picture;
  };
  const Case cases[] = {
      {"box on node borders: squares it only touches stay free",
       [&] {
         Box({0, 0}, {2, 2});
       },
       "........\n"
       "........\n"
       "...##...\n"
       "...##...\n"
       "........\n"
       "........\n"},
      {"box turned 45 degrees",
       [&] {
         Box({0, 0}, {2, 2}, "Obstacle", 45.f);
       },
       "........\n"
       "...##...\n"
       "..####..\n"
       "..####..\n"
       "...##...\n"
       "........\n"},
      {"circle reaching the side squares but not the corner ones",
       [&] {
         Disc({0.5f, 0.5f}, 0.6f);
       },
       "........\n"
       "....#...\n"
       "...###..\n"
       "....#...\n"
       "........\n"
       "........\n"},
      {"edge along a node border blocks both sides, ends included",
       [&] {
         GameObject& go = Object("edge", {0, 0}, "Obstacle");
         go.AddComponent<EdgeCollider2D>().setPoints({{-2.5f, 0.f}, {1.5f, 0.f}});
       },
       "........\n"
       "........\n"
       ".#####..\n"
       ".#####..\n"
       "........\n"
       "........\n"},
      {"box on a scaled child takes its world pose",
       [&] {
         GameObject& parent = Object("parent", {-2, -1.5f}, "Default");
         parent.transform().setLocalScale({2, 1, 1});
         GameObject& child = scene().CreateObject("child", &parent.transform());
         child.setLayer(Layer("Obstacle"));
         child.AddComponent<BoxCollider2D>().setSize({1, 1});
       },
       "........\n"
       "........\n"
       "........\n"
       "........\n"
       ".##.....\n"
       "........\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.build();
    PathFinder& finder = Finder({0, 0}, kSmall, 1.f);
    EXPECT_EQ("\n" + Picture(*finder.graph()), std::string("\n") + c.picture);
    for (GameObject* go : scene().GetRootGameObjects()) Destroy(*go);
  }
}

TEST_F(NavTest, OnlyEnabledCollidersOnObstacleLayersBlock) {
  struct Case {
    const char* name;
    const char* layer;
    std::function<void(GameObject&)> change;
    int blocked;
  };
  const Case cases[] = {
      {"solid on an obstacle layer", "Obstacle", [](GameObject&) {}, 4},
      {"trigger on an obstacle layer", "Obstacle",
       [](GameObject& go) { go.GetComponent<BoxCollider2D>()->setIsTrigger(true); }, 4},
      {"second layer of the mask", "Zone", [](GameObject&) {}, 4},
      {"layer outside the mask", "Default", [](GameObject&) {}, 0},
      {"disabled collider", "Obstacle",
       [](GameObject& go) { go.GetComponent<BoxCollider2D>()->setEnabled(false); }, 0},
      {"inactive object", "Obstacle", [](GameObject& go) { go.SetActive(false); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(Box({0, 0}, {2, 2}, c.layer));
    PathFinder& finder = Finder({0, 0}, kSmall, 1.f, Mask("Obstacle") | Mask("Zone"));
    const std::string picture = Picture(*finder.graph());
    EXPECT_EQ(std::count(picture.begin(), picture.end(), '#'), c.blocked);
    for (GameObject* go : scene().GetRootGameObjects()) Destroy(*go);
  }
}

TEST_F(NavTest, PathOverOpenGroundIsOneStraightLegToTheExactEnd) {
  PathFinder& finder = Finder({0, 0}, {20, 20}, 0.5f);
  std::vector<Vector2> path;
  EXPECT_EQ(finder.FindPath({-7.1f, -6.3f}, {8.2f, 5.9f}, 0.5f, path), PathStatus::Complete);
  EXPECT_THAT(path, ElementsAre(Vector2(-7.1f, -6.3f), Vector2(8.2f, 5.9f)));
}

TEST_F(NavTest, PathAroundAWallIsNearlyShortestAndKeepsTheRadiusAwayFromIt) {
  const Vector2 wallAt{0, -1.5f}, wallSize{1, 9};  // from the grid's bottom edge up to y = 3
  Box(wallAt, wallSize);
  const float nodeSize = 0.25f;
  PathFinder& finder = Finder({0, 0}, {20, 12}, nodeSize);
  struct Case {
    float radius, clearance;
  };
  for (Case c : {Case{0.f, 0.f}, Case{0.5f, 0.f}, Case{1.f, 0.f}, Case{0.3f, 0.2f}, Case{0.f, 1.f}}) {
    SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", clearance " << c.clearance);
    finder.setSettings({{0, 0}, {20, 12}, nodeSize, c.clearance});
    finder.Scan();
    const float radius = c.radius + c.clearance;
    std::vector<Vector2> path;
    const Vector2 from{-5, -2}, to{5, -2};
    ASSERT_EQ(finder.FindPath(from, to, c.radius, path), PathStatus::Complete);
    EXPECT_EQ(path.front(), from);
    EXPECT_EQ(path.back(), to);
    // Straight lines keep the whole distance; between neighbouring nodes the
    // way dips a little below what their centres keep.
    float nearest = 1e9f;
    for (Vector2 p : Sample(path, 0.005f)) nearest = std::min(nearest, DistanceToBox(p, wallAt, wallSize));
    EXPECT_GE(nearest, radius - 0.05f * nodeSize);
    // The shortest way round passes the top corners at the radius.
    const Vector2 corner{0.5f, 3.f};
    const float leg = glm::distance(from, Vector2(-corner.x, corner.y + radius));
    const float shortest = 2.f * leg + 2.f * corner.x;
    EXPECT_LT(Length(path), shortest + 2.f * nodeSize + 0.5f * radius);
    EXPECT_GT(Length(path), shortest - 0.1f);
    EXPECT_LE(path.size(), 6u);  // straightened: a few corners, not a node staircase
  }
}

TEST_F(NavTest, RadiusDecidesWhichGapsAnAgentFitsThrough) {
  // A wall across the grid at x = 0 with a gap y in [-1, 1].
  Box({0, -3}, {1, 4});
  Box({0, 3}, {1, 4});
  PathFinder& finder = Finder({0, 0}, {20, 10}, 0.5f);
  struct Case {
    float radius;
    PathStatus status;
  };
  const Case cases[] = {
      {0.f, PathStatus::Complete}, {0.6f, PathStatus::Complete}, {0.7f, PathStatus::Partial}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.radius);
    std::vector<Vector2> path;
    EXPECT_EQ(finder.FindPath({-5, 0}, {5, 0}, c.radius, path), c.status);
    if (c.status != PathStatus::Partial) continue;
    // It ends before the gap, still clear of both sides.
    EXPECT_LT(path.back().x, 0.f);
    EXPECT_GE(DistanceToBox(path.back(), {0, -3}, {1, 4}), c.radius);
    EXPECT_GE(DistanceToBox(path.back(), {0, 3}, {1, 4}), c.radius);
  }
}

TEST_F(NavTest, DiagonalMovesNeverSlipBetweenTwoCornerToCornerObstacles) {
  // A staircase of unit boxes across the grid: the free squares on either
  // side meet only at corners.
  for (int i = -4; i <= 3; ++i) Box({i + 0.5f, -i - 0.5f}, {1, 1});
  PathFinder& finder = Finder({0, 0}, {8, 8}, 1.f);
  std::vector<Vector2> path;
  EXPECT_EQ(finder.FindPath({-3.5f, -3.5f}, {3.5f, 3.5f}, 0.f, path), PathStatus::Partial);
  for (Vector2 p : path) EXPECT_LT(p.x + p.y, 0.f);  // stays on the start's side
}

TEST_F(NavTest, UnreachableGoalGivesAPartialPathToTheNearestReachableNode) {
  // A closed ring of boxes around (4, 0).
  Box({4, 2}, {5, 1});
  Box({4, -2}, {5, 1});
  Box({2, 0}, {1, 3});
  Box({6, 0}, {1, 3});
  PathFinder& finder = Finder({0, 0}, {20, 10}, 0.5f);
  std::vector<Vector2> path;
  EXPECT_EQ(finder.FindPath({-6, 0}, {3, 0.1f}, 0.f, path), PathStatus::Partial);
  // The reachable node nearest the goal lies just outside the ring's left side.
  EXPECT_NEAR(path.back().x, 1.25f, 1e-4f);
  EXPECT_NEAR(path.back().y, 0.25f, 1e-4f);
}

TEST_F(NavTest, EndsOnOrNearObstaclesOrOffTheGridMoveToTheNearestPassableNode) {
  Box({0, 0}, {2, 2});
  PathFinder& finder = Finder({0, 0}, {10, 10}, 0.5f);
  struct Case {
    const char* name;
    Vector2 from, to;
    Vector2 firstHop;  // the point after the start
    Vector2 end;
  };
  const Case cases[] = {
      // The nearest node with clearance 0.5 left of the box: centre x = -1.75.
      {"start inside the obstacle", {-0.9f, 0.1f}, {-4, 0.1f}, {-1.75f, 0.25f}, {-4, 0.1f}},
      {"start off the grid", {-9, 0.1f}, {-3, 0.1f}, {-4.75f, 0.25f}, {-3, 0.1f}},
      {"end inside the obstacle", {-4, 0.1f}, {-0.9f, 0.1f}, {-1.75f, 0.25f}, {-1.75f, 0.25f}},
      {"end off the grid", {-4, 0.1f}, {-4.1f, 30}, {-4.25f, 4.75f}, {-4.25f, 4.75f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Vector2> path;
    EXPECT_EQ(finder.FindPath(c.from, c.to, 0.5f, path), PathStatus::Complete);
    ASSERT_GE(path.size(), 2u);
    EXPECT_EQ(path.front(), c.from);
    EXPECT_NEAR(path[1].x, c.firstHop.x, 1e-4f);
    EXPECT_NEAR(path[1].y, c.firstHop.y, 1e-4f);
    EXPECT_NEAR(path.back().x, c.end.x, 1e-4f);
    EXPECT_NEAR(path.back().y, c.end.y, 1e-4f);
  }
}

TEST_F(NavTest, NoPassableNodeAnywhereGivesNoPath) {
  Box({0, 0}, {10, 10});
  PathFinder& finder = Finder({0, 0}, {4, 4}, 0.5f);
  std::vector<Vector2> path{{1, 1}};
  EXPECT_EQ(finder.FindPath({0, 0}, {1, 1}, 0.f, path), PathStatus::None);
  EXPECT_TRUE(path.empty());
}

TEST_F(NavTest, UpdateRescansOnlyTheBoxAndKeepsObstaclesReachingIntoIt) {
  PathFinder& finder = Finder({0, 0}, kSmall, 1.f);
  // Both arrive after the scan; only the update's box sees the first one.
  Box({-1.5f, 0}, {3, 2});  // x in [-3, 0]
  Box({3, 0}, {1, 1});
  finder.UpdateGraphs(Bounds{{-0.5f, 0.5f, 0}, {0.4f, 0.4f, 5}});
  // The update's box covers node (3, 3) alone, which the first box blocks.
  EXPECT_EQ("\n" + Picture(*finder.graph()), std::string("\n") +
                                                 "........\n"
                                                 "........\n"
                                                 "...#....\n"
                                                 "........\n"
                                                 "........\n"
                                                 "........\n");
  // A box over the whole first obstacle sees it all; one over half of it keeps the rest blocked.
  finder.UpdateGraphs(Bounds{{-1.5f, 0, 0}, {1.5f, 1, 0}});
  finder.UpdateGraphs(Bounds{{-2.5f, 0, 0}, {0.5f, 1, 0}});
  EXPECT_EQ("\n" + Picture(*finder.graph()), std::string("\n") +
                                                 "........\n"
                                                 "........\n"
                                                 ".###....\n"
                                                 ".###....\n"
                                                 "........\n"
                                                 "........\n");
  // A destroyed obstacle leaves the nodes an update over it frees.
  for (GameObject* go : scene().GetRootGameObjects())
    if (go->name() == "box" && go->transform().position().x < 0) Destroy(*go);
  finder.UpdateGraphs(Bounds{{-1.5f, 0, 0}, {1.5f, 1, 0}});
  const std::string after = Picture(*finder.graph());
  EXPECT_EQ(std::count(after.begin(), after.end(), '#'), 0);
}

TEST_F(NavTest, ObstacleShownDuringPlayUpdatesTheGraphWhenEnabledWhateverItsComponentOrder) {
  PathFinder& finder = Finder({0, 0}, {20, 10}, 0.5f);
  // The updater comes before the collider, whose OnEnable has not run when it asks.
  GameObject& hidden = Object("hidden", {0, 0}, "Obstacle");
  hidden.SetActive(false);
  hidden.AddComponent<GraphUpdater>();
  hidden.AddComponent<BoxCollider2D>().setSize({1, 8});
  std::vector<Vector2> path;
  finder.FindPath({-5, 0}, {5, 0}, 0.5f, path);
  EXPECT_EQ(path.size(), 2u);

  hidden.SetActive(true);

  EXPECT_EQ(finder.FindPath({-5, 0}, {5, 0}, 0.5f, path), PathStatus::Complete);
  EXPECT_GT(path.size(), 2u);
  for (Vector2 p : Sample(path)) EXPECT_GT(DistanceToBox(p, {0, 0}, {1, 8}), 0.f);
}

TEST_F(NavTest, ActiveHolderIsTheOneEnabledLast) {
  PathFinder& first = Finder({0, 0}, kSmall, 1.f);
  PathFinder& second = Finder({0, 0}, kSmall, 1.f);
  EXPECT_EQ(PathFinder::Active(), &second);
  second.setEnabled(false);
  EXPECT_EQ(PathFinder::Active(), &first);
  second.setEnabled(true);
  EXPECT_EQ(PathFinder::Active(), &second);
  Destroy(second.gameObject());
  EXPECT_EQ(PathFinder::Active(), &first);
  Destroy(first.gameObject());
  EXPECT_EQ(PathFinder::Active(), nullptr);
}

TEST_F(NavTest, ScanTakesNewSettingsAndRefusesBadOnes) {
  PathFinder& finder = Finder({0, 0}, kSmall, 1.f);
  finder.setSettings({{10, 0}, {5, 3}, 0.5f});
  EXPECT_EQ(finder.graph()->width(), 8);  // the old graph until the next scan
  finder.Scan();
  EXPECT_EQ(finder.graph()->width(), 10);
  EXPECT_EQ(finder.graph()->depth(), 6);
  EXPECT_EQ(finder.graph()->origin(), Vector2(7.5f, -1.5f));

  const GridGraphSettings bad[] = {
      {{0, 0}, {4, 4}, 0.f}, {{0, 0}, {-1, 4}, 1.f}, {{0, 0}, {4, 4}, NAN}, {{0, 0}, {1e6f, 1e6f}, 0.1f}};
  for (const GridGraphSettings& s : bad) EXPECT_THROW(finder.setSettings(s), ArgumentException);
  EXPECT_EQ(finder.settings().nodeSize, 0.5f);
}

}  // namespace
