#include <limits>
#include <string>
#include <vector>

#include "core/common/SimpleSpline.h"
#include "core/common/SplineCache.h"
#include "core/common/Vector3Path.h"
#include "engine/Exceptions.h"
#include "support/EngineFixture.h"

using namespace Quenvar::SDK;
using engine::Quaternion;
using engine::SplineComputer;
using engine::SplinePoint;
using engine::SplineType;
using engine::Vector3;

namespace {

constexpr float kTol = 1e-5f;

void ExpectNear(Vector3 got, Vector3 want, const std::string& what, float tol = kTol) {
  EXPECT_NEAR(got.x, want.x, tol) << what;
  EXPECT_NEAR(got.y, want.y, tol) << what;
  EXPECT_NEAR(got.z, want.z, tol) << what;
}

void ExpectNear(Quaternion got, Quaternion want, const std::string& what) {
  EXPECT_NEAR(std::abs(glm::dot(got, want)), 1.f, kTol) << what;
}

class SplineCacheTest : public testsupport::EngineFixture {
 protected:
  // A rounded square: the live curve bulges outside the chords between its
  // corners, so interpolated cache answers differ from the spline's own.
  SplineComputer& Square(SplineType type = SplineType::CatmullRom) {
    auto& sc = scene().CreateObject("line").AddComponent<SplineComputer>();
    sc.type = type;
    sc.closed = true;
    for (Vector3 p : {Vector3(0, 0, 0), Vector3(4, 0, 0), Vector3(4, 4, 0), Vector3(0, 4, 0)})
      sc.SetPoint(sc.pointCount(), SplinePoint(p));
    // Left unbuilt on purpose: the cache rebuilds it.
    return sc;
  }
  static SplineInfo Live(const SplineComputer& sc, double p) {
    engine::SplineSample s = sc.Evaluate(p);
    return SplineInfo(s.position, s.rotation);
  }
};

}  // namespace

TEST_F(SplineCacheTest, EvaluatesByClampedPercentBetweenNeighbouringSamples) {
  SplineComputer& sc = Square();
  SplineCache cache(sc, 4);
  EXPECT_FALSE(sc.IsDirty()) << "the cache rebuilds its spline";
  const SplineInfo e0 = Live(sc, 0), e1 = Live(sc, 0.25), e2 = Live(sc, 0.5), e4 = Live(sc, 1.0);

  struct Exact {
    double percent;
    SplineInfo want;
  };
  for (const Exact& c : {Exact{0.5, e2}, Exact{1.0, e4}, Exact{7.0, e4}, Exact{-3.0, e0}, Exact{0.25, e1}})
    EXPECT_EQ(cache.Evaluate(c.percent), c.want) << c.percent;

  struct Between {
    double percent;
    const SplineInfo &a, &b;
    float t;
  };
  for (const Between& c : {Between{0.125, e0, e1, 0.5f}, Between{0.3, e1, e2, 0.2f}}) {
    std::string at = "@" + std::to_string(c.percent);
    ExpectNear(cache.Position(c.percent), c.a.Position + (c.b.Position - c.a.Position) * c.t, at);
    ExpectNear(cache.Rotation(c.percent), engine::math::Nlerp(c.a.Rotation, c.b.Rotation, c.t), at);
    EXPECT_NEAR(glm::length(cache.Rotation(c.percent)), 1.f, kTol) << at;
  }
  ExpectNear(cache.Position(0.125), {2, 0, 0}, "on the chord, not the bulging curve");
  EXPECT_LT(sc.EvaluatePosition(0.125).y, -0.1f);
}

TEST_F(SplineCacheTest, SampleCountEdges) {
  SplineComputer& sc = Square();
  SplineCache none(sc, 0);
  const SplineInfo end = Live(sc, 1.0);
  for (double p : {0.0, 0.4, 1.0, -2.0}) EXPECT_EQ(none.Evaluate(p), end) << p;

  EXPECT_THROW(SplineCache(sc, -1), engine::OverflowException);
  EXPECT_THROW(none.Evaluate(std::numeric_limits<double>::quiet_NaN()), engine::IndexOutOfRangeException);
}

TEST_F(SplineCacheTest, LengthAndDistancesAsPercents) {
  SplineComputer& sc = Square(SplineType::Linear);
  SplineCache cache(sc, 8);
  EXPECT_NEAR(cache.Lenght(), 16.f, kTol);
  struct Case {
    float distance;
    double want;
  };
  for (const Case& c : {Case{4, 0.25}, Case{-8, -0.5}, Case{1000, 62.5}})
    EXPECT_NEAR(cache.DistanceToPercent(c.distance), c.want, 1e-6) << c.distance;
  EXPECT_EQ(cache.DistanceToPercent(2 * cache.Lenght()), 2.0);
}

TEST_F(SplineCacheTest, KeepsItsSamplesUntilSetSplineWhileProjectionsFollowTheSpline) {
  SplineComputer& sc = Square(SplineType::Linear);
  SplineCache cache(sc, 4);
  ExpectNear(cache.GetClosestPosition({2, -3, 0}), {2, 0, 0}, "closest");
  EXPECT_NEAR(cache.WorldPositionToPercentPosition({2, -3, 0}), 0.125, 1e-6);

  sc.SetPoint(1, SplinePoint({4, -4, 0}));
  sc.Rebuild();
  ExpectNear(cache.Position(0.25), {4, 0, 0}, "cache keeps the old corner");
  EXPECT_NEAR(cache.Lenght(), 16.f, kTol);
  ExpectNear(cache.GetClosestPosition({4, -5, 0}), {4, -4, 0}, "projection sees the new corner");

  cache.SetSpline(sc);
  ExpectNear(cache.Position(0.25), {4, -4, 0}, "after SetSpline");
  EXPECT_NEAR(cache.Lenght(), std::sqrt(32.f) + 8 + 4 + 4, 1e-4f);
}

TEST_F(SplineCacheTest, ADestroyedSplineFailsOnlyTheLiveQueries) {
  SplineComputer& sc = Square();
  SplineCache cache(sc, 4);
  SimpleSpline simple(sc);
  const SplineInfo mid = cache.Evaluate(0.5);
  engine::Destroy(sc);
  EXPECT_EQ(cache.Evaluate(0.5), mid);
  EXPECT_THROW(cache.GetClosestPosition({0, 0, 0}), engine::NullReferenceException);
  EXPECT_THROW(simple.Evaluate(0.5), engine::NullReferenceException);
  EXPECT_THROW((void)simple.Lenght(), engine::NullReferenceException);
}

TEST_F(SplineCacheTest, SimpleSplineAsksTheSplineEveryTime) {
  SplineComputer& sc = Square(SplineType::Linear);
  sc.Rebuild();
  SimpleSpline simple(sc);
  EXPECT_EQ(simple.Evaluate(0.125), Live(sc, 0.125));
  ExpectNear(simple.Position(7.0), sc.EvaluatePosition(1.0), "the spline's own clamp");
  EXPECT_NEAR(simple.Lenght(), 16.f, kTol);
  EXPECT_EQ(simple.DistanceToPercent(2 * simple.Lenght()), 2.0);
  EXPECT_NEAR(simple.WorldPositionToPercentPosition({5, 2, 0}), 0.375, 1e-6);
  ExpectNear(simple.GetClosestPosition({5, 2, 0}), {4, 2, 0}, "closest");

  sc.SetPoint(1, SplinePoint({8, 0, 0}));
  sc.Rebuild();
  EXPECT_NEAR(simple.Lenght(), 8 + std::sqrt(32.f) + 4 + 4, 1e-4f);
  ExpectNear(simple.Position(0.25), {8, 0, 0}, "follows the edit");
}

TEST(Vector3PathTest, PositionsByPercentFlattenedOntoTheGround) {
  auto points = std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{0, 0, 5}, {2, 0, 5}, {2, 4, 5}});
  Vector3Path path(points);
  struct Case {
    float percent;
    Vector3 want;
  };
  const Case cases[] = {{0.75f, {2, 2, 0}}, {2.0f, {2, 4, 0}}, {0.25f, {1, 0, 0}}, {0, {0, 0, 0}},
                        {-1, {0, 0, 0}},    {1, {2, 4, 0}},    {0.5f, {2, 0, 0}}};
  for (const Case& c : cases) ExpectNear(path.GetPosition(c.percent), c.want, std::to_string(c.percent));

  EXPECT_EQ(path.ToList(), points) << "the array is shared, not copied";
  (*points)[2] = {6, 4, 1};
  ExpectNear(path.GetPosition(1), {6, 4, 0}, "edits of the array show through");

  Vector3Path single(std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{3, 7, 9}}));
  for (float p : {0.f, 0.6f, 1.f}) ExpectNear(single.GetPosition(p), {3, 7, 0}, "one point");
}

TEST(Vector3PathTest, EmptyPathsFail) {
  Vector3Path a = Vector3Path::Empty(), b = Vector3Path::Empty();
  EXPECT_NE(a.ToList(), b.ToList()) << "a new array on every read";
  EXPECT_THROW(a.GetPosition(0.5f), engine::IndexOutOfRangeException);
  EXPECT_THROW(Vector3Path(nullptr).GetPosition(0.5f), engine::NullReferenceException);
  Vector3Path one(std::make_shared<std::vector<Vector3>>(std::vector<Vector3>{{1, 1, 1}}));
  EXPECT_THROW(one.GetPosition(std::numeric_limits<float>::quiet_NaN()), engine::IndexOutOfRangeException);
}
