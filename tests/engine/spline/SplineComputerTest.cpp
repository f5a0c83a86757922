/*
 * Checks the spline component against shapes with hand-worked answers, and against a brute-force
 * scan on a curve. A test builds its spline by setting fields and points and then rebuilding, and
 * reads it back by percent, sample, length or projection. Queries answer from the last Rebuild, so
 * an edit shows only after the next one. Percent divides the spline evenly by segment, not by
 * distance, and the expected numbers rely on that.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/spline/SplineComputer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

constexpr float kTol = 1e-4f;

std::vector<SplinePoint> Points(std::initializer_list<Vector3> positions) {
  std::vector<SplinePoint> out;
  for (Vector3 p : positions) out.emplace_back(p);
  return out;
}

void ExpectNear(Vector3 got, Vector3 want, float tol, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

class SplineComputerTest : public testsupport::EngineFixture {
 protected:
  // Each call creates its own object, so cases in a loop share no spline. Rebuild comes last
  // because queries read what it builds. The scene's object owns the component behind the returned
  // reference.
  SplineComputer& Make(SplineType type, bool closed, const std::vector<SplinePoint>& points, int rate = 10) {
    auto& sc = scene().CreateObject("spline").AddComponent<SplineComputer>();
    sc.type = type;
    sc.closed = closed;
    sc.sampleRate = rate;
    sc.SetPoints(points);
    sc.Rebuild();
    return sc;
  }
};

// Side 4 in the z = 0 plane: open, its three sides measure 12; closing it adds the side back to
// the origin for 16, and each side then takes a quarter of the percent range.
const std::vector<SplinePoint> kSquare = Points({{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}});

}  // namespace

TEST_F(SplineComputerTest, LengthAndPositionsOnKnownShapes) {
  struct Probe {
    double percent;
    Vector3 want;
  };
  struct Case {
    const char* name;
    SplineType type;
    bool closed;
    std::vector<SplinePoint> points;
    float length;
    std::vector<Probe> probes;
  };
  SplinePoint b0(Vector3(0, 0, 0)), b1(Vector3(3, 0, 0));
  // Tangents are offsets from their own point, not positions. The control points are thus at x =
  // 0, 1, 2 and 3, the middle is (0 + 3*1 + 3*2 + 3) / 8 = 1.5 and the length is exactly 3.
  b0.tangent2 = {1, 0, 0};
  b1.tangent = {-1, 0, 0};
  const Case cases[] = {
      {"linear line",
       SplineType::Linear,
       false,
       Points({{0, 0, 0}, {10, 0, 0}}),
       10,
       {{0, {0, 0, 0}}, {0.25, {2.5, 0, 0}}, {1, {10, 0, 0}}}},
      {"catmull-rom line",
       SplineType::CatmullRom,
       false,
       Points({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}}),
       10,
       {{0, {0, 0, 0}}, {0.5, {5, 0, 0}}, {1, {10, 0, 0}}}},
      {"open square", SplineType::Linear, false, kSquare, 12, {{0.5, {4, 2, 0}}, {1, {0, 4, 0}}}},
      {"closed square",
       SplineType::Linear,
       true,
       kSquare,
       16,
       {{0.125, {2, 0, 0}}, {0.5, {4, 4, 0}}, {0.875, {0, 2, 0}}, {1, {0, 0, 0}}}},
      {"catmull-rom closed square passes its corners",
       SplineType::CatmullRom,
       true,
       kSquare,
       -1,
       {{0, {0, 0, 0}}, {0.25, {4, 0, 0}}, {0.5, {4, 4, 0}}, {0.75, {0, 4, 0}}, {1, {0, 0, 0}}}},
      {"bezier with straight handles",
       SplineType::Bezier,
       false,
       {b0, b1},
       3,
       {{0, {0, 0, 0}}, {0.5, {1.5, 0, 0}}, {1, {3, 0, 0}}}},
  };
  for (const Case& c : cases) {
    SplineComputer& sc = Make(c.type, c.closed, c.points);
    // A negative length marks a shape whose length is not checked, here the closed Catmull-Rom
    // loop that bends between its corners.
    if (c.length >= 0) {
      EXPECT_NEAR(sc.CalculateLength(), c.length, kTol) << c.name;
    }
    for (const Probe& p : c.probes) {
      ExpectNear(sc.EvaluatePosition(p.percent), p.want, kTol,
                 std::string(c.name) + " @" + std::to_string(p.percent));
      ExpectNear(sc.Evaluate(p.percent).position, p.want, kTol, std::string(c.name) + " sample");
    }
  }
}

// The order of the two percents does not matter: 0.125 to 0.5 is 0.375 of 16, so 6 either way.
// Percents outside 0 to 1 are clamped, and NaN counts as the start.
TEST_F(SplineComputerTest, PartialLengthsAndClampedPercents) {
  SplineComputer& sc = Make(SplineType::Linear, true, kSquare, 4);
  EXPECT_NEAR(sc.CalculateLength(0.125, 0.5), 6, kTol);
  EXPECT_NEAR(sc.CalculateLength(0.5, 0.125), 6, kTol);
  EXPECT_NEAR(sc.CalculateLength(-1, 3), 16, kTol);
  ExpectNear(sc.EvaluatePosition(-2), {0, 0, 0}, kTol, "below 0");
  ExpectNear(sc.Evaluate(7).position, {0, 0, 0}, kTol, "above 1 on a closed spline");
  // Start and end of a closed spline share a position, so only the percent shows that 7 was
  // clamped to 1 and not wrapped round to 0.
  EXPECT_EQ(sc.Evaluate(7).percent, 1.0);
  ExpectNear(sc.EvaluatePosition(std::numeric_limits<double>::quiet_NaN()), {0, 0, 0}, kTol, "NaN");
}

// The probes sit at the middles of three sides, clear of the corners where the direction changes.
// Right is up cross forward: (0, 0, -1) x (1, 0, 0) = (0, -1, 0). The rotation must carry the same
// frame, turning +z to forward and +y to up.
TEST_F(SplineComputerTest, SampleFacesAlongTravelWithTheGroundUp) {
  SplineComputer& sc = Make(SplineType::Linear, true, kSquare);
  struct Case {
    double percent;
    Vector3 forward, right;
  };
  const Case cases[] = {
      {0.125, {1, 0, 0}, {0, -1, 0}}, {0.375, {0, 1, 0}, {1, 0, 0}}, {0.625, {-1, 0, 0}, {0, 1, 0}}};
  for (const Case& c : cases) {
    SplineSample s = sc.Evaluate(c.percent);
    std::string at = "@" + std::to_string(c.percent);
    ExpectNear(s.forward, c.forward, kTol, at);
    ExpectNear(s.up, {0, 0, -1}, kTol, at);
    ExpectNear(s.right(), c.right, kTol, at);
    ExpectNear(s.rotation * Vector3(0, 0, 1), c.forward, kTol, at + " rotation forward");
    ExpectNear(s.rotation * Vector3(0, 1, 0), {0, 0, -1}, kTol, at + " rotation up");
  }
}

TEST_F(SplineComputerTest, PointAttributesInterpolateAlongSegments) {
  std::vector<SplinePoint> pts = {SplinePoint({0, 0, 0}, {0, 0, -1}, 1, Color(0, 0, 0, 1)),
                                  SplinePoint({2, 0, 0}, {0, 1, 0}, 3, Color(1, 0.5f, 0, 1))};
  SplineComputer& sc = Make(SplineType::Linear, false, pts);
  SplineSample s = sc.Evaluate(0.5);
  EXPECT_NEAR(s.size, 2, kTol);
  EXPECT_NEAR(s.color.r, 0.5f, kTol);
  EXPECT_NEAR(s.color.g, 0.25f, kTol);
  EXPECT_NEAR(glm::length(s.up), 1, kTol);
  // The halfway mix of the two normals is (0, 0.5, -0.5), only about 0.707 long, so up has to be
  // normalised after blending.
  ExpectNear(s.up, glm::normalize(Vector3(0, 0.5f, -0.5f)), kTol, "up");
}

TEST_F(SplineComputerTest, ProjectFindsTheClosestPoint) {
  // At 3 samples per side, 0.125 falls between the samples at 1/12 and 2/12, so returning the
  // nearest sample would fail; the search has to go between them.
  SplineComputer& square = Make(SplineType::Linear, true, kSquare, 3);
  struct Case {
    Vector3 point;
    double from, to;
    Vector3 want;
    double percent;
  };
  // With from and to set, the answer stays in that range even when a nearer point lies outside. In
  // the second half (2, -3, 0) gets the corner (0, 0, 0) as percent 1, although that corner is
  // also percent 0.
  const Case cases[] = {
      {{2, -3, 0}, 0, 1, {2, 0, 0}, 0.125},  {{5, 2, 7}, 0, 1, {4, 2, 0}, 0.375},
      {{2, 2.5, 0}, 0, 1, {2, 4, 0}, 0.625},  // nearer the top side than the bottom
      {{2, -3, 0}, 0.5, 1, {0, 0, 0}, 1.0},   // limited to the second half
      {{9, 9, 0}, 0, 0.25, {4, 0, 0}, 0.25},
  };
  SplineSample s;
  for (const Case& c : cases) {
    square.Project(s, c.point, c.from, c.to);
    ExpectNear(s.position, c.want, kTol, "projection");
    EXPECT_NEAR(s.percent, c.percent, 1e-6) << c.point.x << "," << c.point.y;
  }

  // On a curve the refined answer is as close as a dense brute-force scan.
  SplineComputer& curve =
      Make(SplineType::CatmullRom, false, Points({{0, 0, 0}, {3, 4, 0}, {6, -2, 0}, {9, 1, 0}}), 5);
  for (Vector3 q : {Vector3(2, 4, 0), Vector3(5, 0, 0), Vector3(8, -3, 0)}) {
    float best = std::numeric_limits<float>::max();
    for (int i = 0; i <= 100000; ++i)
      best = std::min(best, glm::distance(q, curve.EvaluatePosition(i / 100000.0)));
    curve.Project(s, q);
    EXPECT_NEAR(glm::distance(q, s.position), best, 2e-3f) << q.x << "," << q.y;
    ExpectNear(curve.EvaluatePosition(s.percent), s.position, kTol, "percent matches position");
  }
}

// SetPoint replaces at an existing index and appends at the index just past the last. Until
// Rebuild, pointCount already shows the edit while length and positions still describe the old
// line of 10.
TEST_F(SplineComputerTest, EditsTakeEffectAtRebuild) {
  SplineComputer& sc = Make(SplineType::Linear, false, Points({{0, 0, 0}, {10, 0, 0}}), 4);
  EXPECT_EQ(sc.sampleCount(), 5);
  EXPECT_FALSE(sc.IsDirty());

  sc.SetPoint(1, SplinePoint({0, 6, 0}));  // replace
  sc.SetPoint(2, SplinePoint({8, 6, 0}));  // append
  EXPECT_TRUE(sc.IsDirty());
  EXPECT_EQ(sc.pointCount(), 3);
  EXPECT_NEAR(sc.CalculateLength(), 10, kTol);
  ExpectNear(sc.EvaluatePosition(1), {10, 0, 0}, kTol, "before rebuild");

  sc.Rebuild();
  EXPECT_FALSE(sc.IsDirty());
  EXPECT_EQ(sc.sampleCount(), 9);
  EXPECT_NEAR(sc.CalculateLength(), 14, kTol);
  ExpectNear(sc.EvaluatePosition(1), {8, 6, 0}, kTol, "after rebuild");
  ExpectNear(sc.samples()[4].position, {0, 6, 0}, kTol, "middle sample");
}

// The count is segments times rate plus one: three open points give 2 * 10 + 1 = 21, and closing
// them adds a segment for 31. A single point has one sample even when closed, at percent 0.
TEST_F(SplineComputerTest, SampleCountsFollowPointsRateAndClosure) {
  struct Case {
    int points;
    bool closed;
    int rate, want;
  };
  const Case cases[] = {{0, false, 10, 0},  {1, false, 10, 1}, {1, true, 10, 1}, {2, false, 10, 11},
                        {3, false, 10, 21}, {3, true, 10, 31}, {4, true, 1, 5}};
  for (const Case& c : cases) {
    std::vector<SplinePoint> pts;
    for (int i = 0; i < c.points; ++i) pts.emplace_back(Vector3(i, i * i, 0));
    SplineComputer& sc = Make(SplineType::CatmullRom, c.closed, pts, c.rate);
    EXPECT_EQ(sc.sampleCount(), c.want) << c.points << (c.closed ? " closed" : " open") << " rate " << c.rate;
    if (c.want > 0) {
      EXPECT_EQ(sc.samples().front().percent, 0.0);
      EXPECT_EQ(sc.samples().back().percent, c.want > 1 ? 1.0 : 0.0);
    }
  }
}

TEST_F(SplineComputerTest, OnePointSplineStaysOnItsPoint) {
  SplineComputer& sc = Make(SplineType::CatmullRom, false, Points({{3, 2, 0}}));
  EXPECT_EQ(sc.CalculateLength(), 0.f);
  ExpectNear(sc.EvaluatePosition(0.7), {3, 2, 0}, 0, "evaluate");
  SplineSample s;
  sc.Project(s, {9, 9, 9});
  ExpectNear(s.position, {3, 2, 0}, 0, "project");
}

// An empty spline has length 0 but no position, so evaluating and projecting throw. SetPoint
// refuses index 1 because appending must leave no gap, and a zero rate is rejected by Rebuild, not
// by the assignment.
TEST_F(SplineComputerTest, BadUseFailsClearly) {
  SplineComputer& sc = Make(SplineType::Linear, false, {});
  SplineSample s;
  EXPECT_THROW(sc.Evaluate(0.5), InvalidOperationException);
  EXPECT_THROW(sc.EvaluatePosition(0.5), InvalidOperationException);
  EXPECT_THROW(sc.Project(s, {0, 0, 0}), InvalidOperationException);
  EXPECT_EQ(sc.CalculateLength(), 0.f);

  EXPECT_THROW(sc.SetPoint(1, SplinePoint()), IndexOutOfRangeException);
  EXPECT_THROW(sc.SetPoint(-1, SplinePoint()), IndexOutOfRangeException);
  EXPECT_THROW(sc.GetPoint(0), IndexOutOfRangeException);

  sc.SetPoint(0, SplinePoint());
  sc.sampleRate = 0;
  EXPECT_THROW(sc.Rebuild(), ArgumentOutOfRangeException);
}

// The object sits at x = 10, turned 90 degrees about z, so local (2, 0, 0) is world (10, 2, 0) and
// world (10, 5, 0) is local (5, 0, 0). Percent 0.5 is the middle point although the segments
// measure 2 and 3.
TEST_F(SplineComputerTest, LocalPointsFollowTheTransform) {
  GameObject& go = scene().CreateObject("local");
  go.transform().setPosition({10, 0, 0});
  go.transform().setRotation(math::Euler({0, 0, 90}));
  auto& sc = go.AddComponent<SplineComputer>();
  sc.space = SplineSpace::Local;
  sc.type = SplineType::Linear;
  sc.SetPoint(0, SplinePoint({0, 0, 0}), SplineSpace::Local);
  sc.SetPoint(1, SplinePoint({2, 0, 0}), SplineSpace::Local);
  sc.SetPoint(2, SplinePoint({10, 5, 0}), SplineSpace::World);
  sc.Rebuild();
  ExpectNear(sc.EvaluatePosition(0.5), {10, 2, 0}, kTol, "local point in world");
  ExpectNear(sc.GetPoint(2, SplineSpace::Local).position, {5, 0, 0}, kTol, "world point in local");
  ExpectNear(sc.GetPoint(2).position, {10, 5, 0}, kTol, "world point back");
  ExpectNear(sc.GetPoint(0).normal, {0, 0, -1}, kTol, "normal turned about z stays");
}
