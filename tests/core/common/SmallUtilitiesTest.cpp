#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/common/AngleToVector2.h"
#include "core/common/ArrayTool.h"
#include "core/common/CollectionShuffle.h"
#include "core/common/MathExtensions.h"
#include "core/common/PCGHash.h"
#include "engine/Exceptions.h"

namespace {

using Quenvar::SDK::CollectionShuffle;
using Quenvar::SDK::MathExtensions;
using Quenvar::SDK::PCGHash;
using Quenvar::Sdk::Tools::AngleToVector2;
using Quenvar::Sdk::Tools::ArrayTool;

// PCGHash(12345, 67) after one draw goes on with 8251198, 3639298749,
// 3344244508, 81608695, 3752054757: Range(0, 4) gives 3, Range(1, 4) gives 2...
PCGHash Generator() {
  PCGHash rng(12345, 67);
  rng.Next();
  return rng;
}

std::string Letters(const std::vector<char>& v) { return {v.begin(), v.end()}; }

TEST(CollectionShuffleTest, SwapsTheFirstAmountOfPositionsWithDrawnOnes) {
  struct Case {
    float amount;
    const char* order;
    std::uint32_t nextDraw;  // shows how many draws the shuffle made
  };
  const Case cases[] = {
      {0.f, "abcde", 8251198u},   // untouched list and generator
      {-1.f, "abcde", 8251198u},  // clamped to 0
      {std::numeric_limits<float>::quiet_NaN(), "abcde", 8251198u},
      {0.39f, "dbcae", 3639298749u},  // k = 1
      {0.5f, "dcbae", 3344244508u},   // k = 2: origins 0 and 1 only
      {0.99f, "dcaeb", 3752054757u},  // k = 4
      {1.f, "dcaeb", 3752054757u},    // k = 5: the last position draws nothing
      {1.5f, "dcaeb", 3752054757u},   // clamped to 1
  };
  for (const Case& c : cases) {
    std::vector<char> list{'a', 'b', 'c', 'd', 'e'};
    PCGHash rng = Generator();
    CollectionShuffle::Shuffle(list, c.amount, rng);
    EXPECT_EQ(Letters(list), c.order) << c.amount;
    EXPECT_EQ(rng.Next(), c.nextDraw) << c.amount;
  }
  std::vector<int> empty;
  PCGHash rng = Generator();
  CollectionShuffle::Shuffle(empty, 1.f, rng);
  EXPECT_EQ(rng.Next(), 8251198u);
}

TEST(ArrayToolTest, CircularIndexWrapsByLevelModLength) {
  const std::vector<char> three{'a', 'b', 'c'};
  std::string got;
  for (int level = 1; level <= 7; ++level) got += ArrayTool::GetFromCircularIndex(three, level);
  EXPECT_EQ(got, "abcbcab");  // indexes 0, 1, 2, 1, 2, 0, 1

  const std::vector<char> none;
  for (int level : {0, -1, INT_MIN})
    EXPECT_THROW(ArrayTool::GetFromCircularIndex(three, level), engine::IndexOutOfRangeException) << level;
  EXPECT_THROW(ArrayTool::GetFromCircularIndex(none, 1), engine::IndexOutOfRangeException);
  EXPECT_EQ(ArrayTool::GetFromCircularIndex(three, INT_MAX), 'b');  // 2147483647 mod 3 = 1
}

TEST(ArrayToolTest, RestartOffsetLoopsOverTheTailPastTheEnd) {
  const std::vector<char> four{'a', 'b', 'c', 'd'};
  struct Case {
    int restartOffset;
    const char* levels1To8;
  };
  const Case cases[] = {
      {0, "abcdbcda"},  // the whole array: as the two-argument form
      {1, "abcddbcd"},  // tail bcd, by level mod 3
      {2, "abcddcdc"},  // tail cd, by level mod 2
      {3, "abcddddd"},  // tail d
      {4, "abcdbcda"},  // empty tail: the whole array
      {9, "abcdbcda"}, {-2, "abcdbcda"},
  };
  for (const Case& c : cases) {
    std::string got;
    for (int level = 1; level <= 8; ++level)
      got += ArrayTool::GetFromCircularIndex(four, level, c.restartOffset);
    EXPECT_EQ(got, c.levels1To8) << c.restartOffset;
  }
  EXPECT_THROW(ArrayTool::GetFromCircularIndex(four, 0, 1), engine::IndexOutOfRangeException);
  EXPECT_THROW(ArrayTool::GetFromCircularIndex(std::vector<char>{}, 1, 1), engine::IndexOutOfRangeException);
}

TEST(ArrayToolTest, ShuffleSwapsFromTheBackWithTheCallersDraws) {
  std::vector<int> asked;
  std::vector<int> draws{1, 0, 0};  // for m = 4, 3, 2
  auto scripted = [&](int m) {
    asked.push_back(m);
    return draws[asked.size() - 1];
  };
  std::vector<char> list{'a', 'b', 'c', 'd'};
  ArrayTool::Shuffle(scripted, list);
  EXPECT_EQ(asked, (std::vector<int>{4, 3, 2}));
  EXPECT_EQ(Letters(list), "dcab");  // 3<->1: adcb, 2<->0: cdab, 1<->0: dcab

  asked.clear();
  std::vector<char> one{'x'};
  ArrayTool::Shuffle(scripted, one);
  EXPECT_TRUE(asked.empty());

  std::vector<char> bad{'a', 'b'};
  EXPECT_THROW(ArrayTool::Shuffle([](int m) { return m; }, bad), engine::IndexOutOfRangeException);
  EXPECT_THROW(ArrayTool::Shuffle([](int) { return -1; }, bad), engine::IndexOutOfRangeException);
  EXPECT_EQ(Letters(bad), "ab");
}

TEST(MathExtensionsTest, LerpClampsTInSinglePrecisionAndKeepsDoubleEnds) {
  struct Case {
    double start, end;
    float t;
    double want;
  };
  const Case cases[] = {
      {0, 10, 0.5f, 5},
      {10, 0, 0.25f, 7.5},
      {2, 4, -1.f, 2},
      {2, 4, 3.f, 4},
      {1e15, 1e15 + 10, 0.5f, 1e15 + 5},        // the ends keep double precision
      {0, 1, 0.1f, static_cast<double>(0.1f)},  // t is a float
  };
  for (const Case& c : cases) EXPECT_EQ(MathExtensions::Lerp(c.start, c.end, c.t), c.want) << c.t;
}

TEST(AngleToVector2Test, DirectionsFromRadiansAndDegrees) {
  struct Case {
    engine::Vector2 got, want;
  };
  const Case cases[] = {
      {AngleToVector2::Radian(0), {1, 0}},
      {AngleToVector2::Radian(1.5707964f), {0, 1}},
      {AngleToVector2::Radian(-3.1415927f), {-1, 0}},
      {AngleToVector2::Degree(90), {0, 1}},
      {AngleToVector2::Degree(180), {-1, 0}},
      {AngleToVector2::Degree(-90), {0, -1}},
      {AngleToVector2::Degree(45), {0.70710677f, 0.70710677f}},
      {AngleToVector2::Degree(360), {1, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.got.x, c.want.x, 1e-6f) << c.want.x << "," << c.want.y;
    EXPECT_NEAR(c.got.y, c.want.y, 1e-6f) << c.want.x << "," << c.want.y;
  }
}

}  // namespace
