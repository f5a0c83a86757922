/*
 * Checks the plane geometry behind strokes: where two segments cross, points at a distance along a
 * line, and positions along a polyline given as a fraction. The intersection cases are a table,
 * each run through both overloads of Intersection and through IsParallel.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "engine/Exceptions.h"
#include "kit/input/Line2d.h"
#include "kit/input/Vector2Path.h"

namespace {

using engine::Vector2;
using Quenvar::Game::Line2d;
using Quenvar::Game::Vector2Path;

struct CrossCase {
  const char* name;
  Line2d a, b;
  Vector2 expected;
  bool parallel;
};
void PrintTo(const CrossCase& c, std::ostream* os) { *os << c.name; }

class LineIntersection : public ::testing::TestWithParam<CrossCase> {};

TEST_P(LineIntersection, CrossingPointOrOrigin) {
  const CrossCase& c = GetParam();
  Vector2 p = c.a.Intersection(c.b);
  EXPECT_NEAR(p.x, c.expected.x, 1e-5);
  EXPECT_NEAR(p.y, c.expected.y, 1e-5);
  // The overload taking two end points must agree exactly with the one taking a line, so this
  // comparison has no tolerance.
  EXPECT_EQ(c.a.Intersection(c.b.start, c.b.end), p);
  EXPECT_EQ(c.a.IsParallel(c.b), c.parallel);
}

// The origin doubles as the answer for no crossing, so the parallel flag is needed to tell such
// cases apart. In OnlyWhenExtended the lines would meet at (1.5, 1.5), beyond the end of the first
// segment, hence the origin with parallel false. The tiny case has a cross product of about -8e-6,
// so a coarse threshold for parallel lines would break it.
INSTANTIATE_TEST_SUITE_P(
    Segments, LineIntersection,
    ::testing::Values(CrossCase{"Crossing", {{0, 0}, {4, 4}}, {{0, 4}, {4, 0}}, {2, 2}, false},
                      CrossCase{"TouchingAtEnds", {{0, 0}, {2, 0}}, {{2, 0}, {2, 5}}, {2, 0}, false},
                      CrossCase{"TouchingAtStart", {{1, 1}, {3, 1}}, {{1, 0}, {1, 2}}, {1, 1}, false},
                      CrossCase{"OnlyWhenExtended", {{0, 0}, {1, 1}}, {{3, 0}, {0, 3}}, {0, 0}, false},
                      CrossCase{"Parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {0, 0}, true},
                      CrossCase{"Collinear", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, {0, 0}, true},
                      CrossCase{"TinyButNotParallel",
                                {{0, 0}, {0.002f, 0.002f}},
                                {{0, 0.002f}, {0.002f, 0}},
                                {0.001f, 0.001f},
                                false}),
    [](const auto& p) { return std::string(p.param.name); });

// The direction is (3, 4) with length 5, so distance 10 adds (6, 8) to the start. A line about
// 1e-6 long counts as having no direction, and its start is returned.
TEST(Line2d, LengthAndPointsAlongIt) {
  Line2d line({1, 1}, {4, 5});
  EXPECT_FLOAT_EQ(line.sqrMagnitude(), 25);
  EXPECT_EQ(line.PointAlongLine(10), Vector2(7, 9));  // not clamped to the segment
  EXPECT_EQ(line.PointAlongLine(0), Vector2(1, 1));
  EXPECT_EQ(Line2d({2, 2}, {2, 2.000001f}).PointAlongLine(5), Vector2(2, 2));
}

struct PercentCase {
  float percent;
  Vector2 expected;
};

// The fraction runs backwards by length. The path is 20 long, so 0.25 lies 5 units back from (10,
// 10), at (10, 5). Fractions outside 0 to 1 are clamped to the ends.
TEST(Vector2Path, RunsFromTheLastPointToTheFirst) {
  Vector2Path path({{0, 0}, {10, 0}, {10, 10}});
  for (PercentCase c : {PercentCase{0, {10, 10}}, PercentCase{1, {0, 0}}, PercentCase{0.5f, {10, 0}},
                        PercentCase{0.25f, {10, 5}}, PercentCase{0.75f, {5, 0}}, PercentCase{-1, {10, 10}},
                        PercentCase{2, {0, 0}}}) {
    Vector2 p = path.GetPosition(c.percent);
    EXPECT_NEAR(p.x, c.expected.x, 1e-5) << c.percent;
    EXPECT_NEAR(p.y, c.expected.y, 1e-5) << c.percent;
  }
  // Equal addresses show that ToList hands out the same list on each call and not a fresh copy.
  EXPECT_EQ(&path.ToList(), &path.ToList());
  EXPECT_EQ(path.ToList().size(), 3u);
}

TEST(Vector2Path, OnePointEverywhereAndNoPointFails) {
  Vector2Path single({{3, 4}});
  for (float percent : {-1.f, 0.f, 0.3f, 1.f, 5.f}) EXPECT_EQ(single.GetPosition(percent), Vector2(3, 4));
  EXPECT_THROW(Vector2Path({}).GetPosition(0.5f), engine::IndexOutOfRangeException);
}

}  // namespace
