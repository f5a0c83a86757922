/*
 * Pins the math helpers to hand-computed values, mostly at the edges where a step, a blend factor
 * or an input vector goes out of its ordinary range.
 */
#include <gtest/gtest.h>

#include "engine/math/Math.h"

using namespace engine;

TEST(Math, MoveTowardsNeverOvershoots) {
  struct Case { float from, to, step, want; };
  for (auto c : {Case{0, 10, 3, 3}, Case{0, 10, 20, 10}, Case{5, -5, 4, 1}, Case{1, 1, 0, 1}}) {
    EXPECT_FLOAT_EQ(math::MoveTowards(c.from, c.to, c.step), c.want);
  }
}

TEST(Math, LerpClampsAndClamp01) {
  EXPECT_FLOAT_EQ(math::Lerp(0.f, 10.f, 1.5f), 10.f);
  EXPECT_FLOAT_EQ(math::Lerp(0.f, 10.f, -1.f), 0.f);
  EXPECT_FLOAT_EQ(math::Clamp01(0.25f), 0.25f);
}

TEST(Math, LookRotationOfZeroIsIdentityAndForwardMapsToZ) {
  Quaternion q = math::LookRotation({0, 0, 0});
  EXPECT_FLOAT_EQ(q.w, 1.f);
  Quaternion r = math::LookRotation({1, 0, 0});
  Vector3 f = r * Vector3(0, 0, 1);
  EXPECT_NEAR(f.x, 1.f, 1e-5);
  EXPECT_NEAR(f.z, 0.f, 1e-5);
}

TEST(Math, NlerpTakesShorterArc) {
  Quaternion a = math::Identity();
  Quaternion b = -math::Euler({0, 90, 0});  // same rotation, other hemisphere
  Quaternion mid = math::Nlerp(a, b, 0.5f);
  Vector3 f = mid * Vector3(0, 0, 1);
  // Halfway to 90 degrees is 45, whose sine is sqrt(0.5). Blending without flipping b's sign would
  // land at -135 degrees and give -sqrt(0.5).
  EXPECT_NEAR(f.x, std::sqrt(0.5f), 1e-4);
  EXPECT_TRUE(math::Approximately(1.f, 1.f + 1e-7f));
}
