#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/common/SimpleGrid.h"
#include "engine/Exceptions.h"

namespace {

using Quenvar::SDK::SimpleGrid;

TEST(SimpleGridTest, CellsAreRowMajor) {
  SimpleGrid<int> grid(3, 2, 0);
  EXPECT_EQ(grid.MaxIndex(), 6);
  grid.Put(2, 1, 7);
  EXPECT_EQ(grid.Get(5), 7);
  grid.Put(3, 0, 9);  // x = Width on row 0 is the first cell of row 1
  EXPECT_EQ(grid.Get(0, 1), 9);
  EXPECT_EQ(grid.GetVecFromIndex(7), engine::Vector2Int(1, 0));
  EXPECT_EQ(grid.GetVecFromIndex(5), engine::Vector2Int(2, 1));
}

TEST(SimpleGridTest, OutsideIndexesThrowIndexOutOfRange) {
  SimpleGrid<int> grid(3, 2, 0);
  for (int i : {-1, 6, INT_MAX, INT_MIN}) {
    EXPECT_THROW((void)grid.Get(i), engine::IndexOutOfRangeException) << i;
    EXPECT_THROW(grid.Put(i, 1), engine::IndexOutOfRangeException) << i;
  }
  EXPECT_THROW((void)grid.Get(0, 2), engine::IndexOutOfRangeException);
  EXPECT_THROW((void)grid.Get(INT_MAX, INT_MAX), engine::IndexOutOfRangeException);

  SimpleGrid<int> empty(0, 4, 0);
  EXPECT_THROW((void)empty.Get(0), engine::IndexOutOfRangeException);
  EXPECT_THROW((void)empty.GetVecFromIndex(0), engine::IndexOutOfRangeException);
  EXPECT_THROW(SimpleGrid<int>(-1, 2, 0), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(SimpleGrid<int>(INT_MAX, 2, 0), engine::ArgumentOutOfRangeException);
}

TEST(SimpleGridTest, BoundsTests) {
  SimpleGrid<int> grid(3, 2, 0);
  EXPECT_TRUE(grid.IsInBound(2, 1));
  EXPECT_TRUE(grid.IsOutBound(3, 1));
  EXPECT_TRUE(grid.IsOutBound(-1, 0));
  EXPECT_FALSE(grid.IsOutBound(-1));  // no lower test on the index form
  EXPECT_TRUE(grid.IsOutBound(6));
  EXPECT_FALSE(grid.IsOutBound(5));
}

TEST(SimpleGridTest, MirrorBothWaysMovesCornerToOpposite) {
  SimpleGrid<int> grid(3, 2, 0);
  grid.Put(0, 0, 1);
  grid.Put(1, 0, 2);
  grid.Mirror(true, true);
  EXPECT_EQ(grid.Get(2, 1), 1);
  EXPECT_EQ(grid.Get(1, 1), 2);
  EXPECT_EQ(grid.Get(0, 0), 0);

  grid.Mirror(true, false);
  EXPECT_EQ(grid.Get(0, 1), 1);
}

}  // namespace

namespace {

TEST(SimpleGridTest, ObservableOfACellReplaysOnlyWhenItWasWrittenLast) {
  SimpleGrid<int> grid(3, 2, 0);
  std::vector<int> early;
  auto earlySub = grid.Observable(5).Subscribe([&](const int& i) { early.push_back(i); });
  EXPECT_TRUE(early.empty());  // nothing written yet (the stream starts at -1)

  grid.Put(2, 1, 7);
  grid.Put(5, 7);  // an unchanged value is announced too
  EXPECT_EQ(early, (std::vector<int>{5, 5}));

  std::vector<int> late5, late4;
  auto sub5 = grid.Observable(5).Subscribe([&](const int& i) { late5.push_back(i); });
  auto sub4 = grid.Observable(4).Subscribe([&](const int& i) { late4.push_back(i); });
  EXPECT_EQ(late5, std::vector<int>{5});
  EXPECT_TRUE(late4.empty());

  grid.Mirror(true, true);  // mirroring announces nothing
  EXPECT_EQ(late5, std::vector<int>{5});
  for (auto* s : {&earlySub, &sub5, &sub4}) s->Dispose();
}

}  // namespace
