#include <gtest/gtest.h>

#include <vector>

#include "engine/Exceptions.h"
#include "engine/spatial/KdTreeIndex.h"

using engine::KdTreeIndex;
using engine::KdTreeQuery;
using engine::Vector3;

TEST(KdTreeIndexTest, NearestAreReportedFarthestFirst) {
  KdTreeIndex tree({{0, 0, 0}, {3, 0, 0}, {1, 0, 0}, {7, 0, 0}}, 1);
  KdTreeQuery query;
  std::vector<int> result{42};
  tree.KNearest(query, Vector3(0), 3, result);
  EXPECT_EQ(result, (std::vector<int>{1, 2, 0}));
  tree.KNearest(query, Vector3(0), -1, result);
  EXPECT_TRUE(result.empty());
}

TEST(KdTreeIndexTest, RebuildFollowsPointsChangedInPlace) {
  KdTreeIndex tree({{0, 0, 0}, {10, 0, 0}}, 1);
  KdTreeQuery query;
  std::vector<int> result;
  tree.Points()[0] = Vector3(20, 0, 0);
  tree.Rebuild();
  tree.KNearest(query, Vector3(19, 0, 0), 1, result);
  EXPECT_EQ(result, std::vector<int>{0});
  tree.Radius(query, Vector3(20, 0, 0), 10.5f, result);
  EXPECT_EQ(result.size(), 2u);
}

TEST(KdTreeIndexTest, ALeafMustHoldAPoint) {
  EXPECT_THROW(KdTreeIndex({{0, 0, 0}}, 0), engine::ArgumentOutOfRangeException);
}
