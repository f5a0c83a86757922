#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/math/Random.h"

using engine::Random;

TEST(Random, RangeStaysWithinItsBoundsInEitherOrder) {
  Random::InitState(7);
  struct Case {
    float a, b;
  };
  for (auto c : {Case{0, 1}, Case{-2, 3}, Case{5, -5}, Case{0, 0}}) {
    float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    for (int i = 0; i < 2000; ++i) {
      float v = Random::Range(c.a, c.b);
      ASSERT_GE(v, lo);
      ASSERT_LE(v, hi);
    }
  }
}

TEST(Random, InsideUnitCircleFillsTheDiscAndNoMore) {
  Random::InitState(11);
  int quadrants[4] = {0, 0, 0, 0};
  for (int i = 0; i < 4000; ++i) {
    engine::Vector2 p = Random::insideUnitCircle();
    ASSERT_LE(p.x * p.x + p.y * p.y, 1.f);
    ++quadrants[(p.x >= 0 ? 0 : 1) + (p.y >= 0 ? 0 : 2)];
  }
  for (int q : quadrants) EXPECT_GT(q, 800);  // about 1000 each
}

TEST(Random, TheSameSeedRepeatsTheSequence) {
  auto draw = [] {
    std::vector<float> out;
    for (int i = 0; i < 5; ++i) out.push_back(Random::Range(0, 100));
    return out;
  };
  Random::InitState(3);
  auto first = draw();
  Random::InitState(3);
  EXPECT_EQ(draw(), first);
  Random::InitState(4);
  EXPECT_NE(draw(), first);
}
