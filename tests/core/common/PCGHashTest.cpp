/*
 * Pins a seeded random generator to fixed outputs and checks how its integer and float ranges turn
 * a 32-bit draw into a result. Generators built from the same seed and increment stay in step, so
 * two tests compare one that went through Range calls with an untouched one to prove that no draw
 * was spent.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>

#include "core/common/PCGHash.h"
#include "engine/Exceptions.h"

namespace {

using Quenvar::SDK::PCGHash;

struct Vector {
  std::uint64_t seed;
  std::uint64_t increment;
  std::array<std::uint32_t, 4> outputs;
};

TEST(PCGHashTest, NextMatchesReferenceOutputs) {
  const Vector vectors[] = {
      {1, 1, {0u, 3837872008u, 932996374u, 1548399547u}},
      {42, 54, {0u, 210066564u, 394496287u, 448403086u}},
  };
  for (const auto& v : vectors) {
    PCGHash rng(v.seed, v.increment);
    for (std::uint32_t expected : v.outputs) EXPECT_EQ(rng.Next(), expected) << "seed " << v.seed;
  }
}

TEST(PCGHashTest, EqualBoundsReturnWithoutDrawing) {
  PCGHash rng(1, 1);
  PCGHash reference(1, 1);
  EXPECT_EQ(rng.Range(5, 5), 5);
  // Bounds only 0.0005 apart count as equal for floats, so the lower one comes back.
  EXPECT_EQ(rng.Range(1.f, 1.0005f), 1.f);
  EXPECT_EQ(rng.Next(), reference.Next());
  EXPECT_EQ(rng.Next(), reference.Next());
}

TEST(PCGHashTest, ReversedBoundsThrowArgumentErrorAndKeepState) {
  PCGHash rng(1, 1);
  PCGHash reference(1, 1);
  // The unary plus turns both lambdas into the same function pointer type, which the braced list
  // needs to deduce its element type.
  for (auto call : {+[](PCGHash& r) { r.Range(3, 2); }, +[](PCGHash& r) { r.Range(2.f, 1.f); }}) {
    try {
      call(rng);
      FAIL() << "expected an argument error";
    } catch (const engine::ArgumentException& e) {
      EXPECT_STREQ(e.what(), "minValue must be less than maxValue");
    }
  }
  EXPECT_EQ(rng.Next(), reference.Next());
}

TEST(PCGHashTest, IntRangeIncludesMaxAndHandlesFullSpan) {
  // Seed 1, increment 1 draws 0 then 3837872008.
  PCGHash full(1, 1);
  EXPECT_EQ(full.Range(INT_MIN, INT_MAX), INT_MIN);
  // The full span has 2^32 values, one more than a 32-bit count can hold, so the draw is used
  // whole. Adding it as unsigned wraps where a signed sum would overflow.
  EXPECT_EQ(full.Range(INT_MIN, INT_MAX),
            static_cast<int>(static_cast<std::uint32_t>(INT_MIN) + 3837872008u));

  PCGHash small(1, 1);
  small.Next();
  small.Next();
  // Both ends count, so -3 to 4 has 8 values. 932996374 % 8 is 6, which gives 3.
  EXPECT_EQ(small.Range(-3, 4), -3 + static_cast<int>(932996374u % 8u));

  PCGHash spread(7, 11);
  bool sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    const int v = spread.Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LE(v, 3);
    sawMax = sawMax || v == 3;
  }
  EXPECT_TRUE(sawMax);
}

TEST(PCGHashTest, FloatRangeScalesDrawToBothEnds) {
  PCGHash rng(1, 1);
  EXPECT_EQ(rng.Range(0.f, 1.f), 0.f);  // first draw is 0
  // The divisor is the largest possible draw, so that draw would reach the upper bound. This one
  // gives about 3.79.
  EXPECT_FLOAT_EQ(rng.Range(2.f, 4.f), static_cast<float>(3837872008.0 / 4294967295.0 * 2.0 + 2.0));
}

}  // namespace
