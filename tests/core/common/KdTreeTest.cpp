#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/common/KdTree.h"
#include "core/common/KdTreeAutoSync.h"
#include "core/common/KdTreeIndice.h"
#include "engine/Exceptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

using engine::Vector3;
using Quenvar::Sdk::KdTree;
using Quenvar::Sdk::KdTreeAutoSync;
using Quenvar::SDK::KdTreeIndice;

namespace {

// Ten entries "p0".."p9" at x = 0..9.
std::vector<std::pair<Vector3, std::string>> Line() {
  std::vector<std::pair<Vector3, std::string>> data;
  for (int i = 0; i < 10; ++i)
    data.emplace_back(Vector3(static_cast<float>(i), 0, 0), "p" + std::to_string(i));
  return data;
}

std::vector<std::string> Strings(std::initializer_list<const char*> s) { return {s.begin(), s.end()}; }

}  // namespace

TEST(KdTreeTest, ClosestRunsFromTheNearestToTheFarthest) {
  KdTree<std::string> tree(Line(), 2);
  std::vector<std::string> result{"stale"};
  EXPECT_TRUE(tree.GetClosest(Vector3(2.2f, 0, 0), 3, result));
  EXPECT_EQ(result, Strings({"p2", "p3", "p1"}));

  EXPECT_TRUE(tree.GetClosest(Vector3(-1, 0, 0), 50, result));  // more than there are: all of them
  EXPECT_EQ(result.size(), 10u);
  EXPECT_EQ(result.front(), "p0");
  EXPECT_EQ(result.back(), "p9");

  EXPECT_FALSE(tree.GetClosest(Vector3(0, 0, 0), 0, result));
  EXPECT_TRUE(result.empty());
}

TEST(KdTreeTest, RadiusFindsTheEntriesCloserThanIt) {
  KdTree<std::string> tree(Line(), 2);
  std::vector<std::string> result;
  EXPECT_TRUE(tree.GetRadius(Vector3(2.2f, 0, 0), 1.f, result));
  EXPECT_EQ(std::set<std::string>(result.begin(), result.end()), (std::set<std::string>{"p2", "p3"}));

  for (float radius : {0.f, -3.f}) {
    result = {"stale"};
    EXPECT_FALSE(tree.GetRadius(Vector3(2.5f, 0, 0), radius, result)) << radius;
    EXPECT_TRUE(result.empty());
  }
}

TEST(KdTreeTest, AnEmptyTreeAnswersNothing) {
  KdTree<int> tree({}, 4);
  std::vector<int> result{7};
  EXPECT_FALSE(tree.GetClosest(Vector3(0), 3, result));
  EXPECT_TRUE(result.empty());
  EXPECT_FALSE(tree.GetRadius(Vector3(0), 100.f, result));
}

TEST(KdTreeTest, AgreesWithABruteForceSearch) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<float> coord(-50.f, 50.f);
  auto randomPoint = [&] { return Vector3(coord(rng), coord(rng), coord(rng)); };
  std::vector<std::pair<Vector3, int>> data;
  for (int i = 0; i < 300; ++i) data.emplace_back(randomPoint(), i);

  for (int leaf : {1, 10}) {
    KdTree<int> tree(data, leaf);
    std::vector<int> got;
    for (int q = 0; q < 25; ++q) {
      const Vector3 at = randomPoint();
      std::vector<std::pair<float, int>> byDistance;
      for (const auto& [p, v] : data) byDistance.emplace_back(glm::distance(p, at), v);
      std::sort(byDistance.begin(), byDistance.end());

      ASSERT_TRUE(tree.GetClosest(at, 6, got));
      std::vector<int> want;
      for (int k = 0; k < 6; ++k) want.push_back(byDistance[static_cast<std::size_t>(k)].second);
      EXPECT_EQ(got, want) << "leaf " << leaf << " query " << q;

      const float radius = 20.f;
      tree.GetRadius(at, radius, got);
      std::set<int> inside;
      for (const auto& [d, v] : byDistance)
        if (d < radius) inside.insert(v);
      EXPECT_EQ(std::set<int>(got.begin(), got.end()), inside) << "leaf " << leaf << " query " << q;
    }
  }
}

TEST(KdTreeIndiceTest, AnswersWithPointIndices) {
  const std::vector<Vector3> points{{0, 0, 0}, {5, 0, 0}, {5, 1, 0}, {-4, 0, 0}};
  KdTreeIndice index(points, 4, 1);
  EXPECT_EQ(index.GetClosest(Vector3(4, 0.2f, 0)), 1);
  EXPECT_EQ(index.GetClosest(Vector3(-9, 0, 0)), 3);

  const std::vector<int>& near = index.GetRadius(Vector3(5, 0.5f, 0), 1.f);
  EXPECT_EQ(std::set<int>(near.begin(), near.end()), (std::set<int>{1, 2}));
  index.GetRadius(Vector3(0, 0, 0), 0.5f);
  EXPECT_EQ(near, std::vector<int>{0});  // the same list, overwritten by the next query
}

TEST(KdTreeIndiceTest, RejectsWhatItCannotAnswer) {
  KdTreeIndice empty({}, 4, 8);
  EXPECT_THROW(empty.GetClosest(Vector3(0)), engine::IndexOutOfRangeException);
  EXPECT_TRUE(empty.GetRadius(Vector3(0), 10.f).empty());
  const std::vector<Vector3> one{{1, 1, 1}};
  EXPECT_THROW(KdTreeIndice(one, -1, 8), engine::ArgumentOutOfRangeException);
  EXPECT_THROW(KdTreeIndice(one, 4, 0), engine::ArgumentOutOfRangeException);
}

class KdTreeAutoSyncTest : public testsupport::EngineFixture {};

TEST_F(KdTreeAutoSyncTest, FollowsItsObjectsAfterEachFrame) {
  auto& a = scene().CreateObject("a");
  auto& b = scene().CreateObject("b");
  b.transform().setPosition(Vector3(10, 0, 0));
  KdTreeAutoSync<std::string> tree(4);
  scene().container().AddLateTickable(tree);
  const std::vector<std::pair<engine::Handle<engine::Transform>, std::string>> tracked{{a.transform(), "a"},
                                                                                       {b.transform(), "b"}};
  tree.Populate(tracked);

  std::vector<std::string> result;
  a.transform().setPosition(Vector3(20, 0, 0));
  tree.GetClosest(Vector3(19, 0, 0), 1, result);
  EXPECT_EQ(result, Strings({"b"}));  // still where a was at Populate
  Frames(1);
  tree.GetClosest(Vector3(19, 0, 0), 1, result);
  EXPECT_EQ(result, Strings({"a"}));
  EXPECT_TRUE(tree.GetRadius(Vector3(10, 0, 0), 1.f, result));
  EXPECT_EQ(result, Strings({"b"}));

  // A destroyed object fails the late tick and leaves the tree as it was.
  b.transform().setPosition(Vector3(-30, 0, 0));
  engine::Destroy(a);
  logs.clear();
  Frames(1);
  EXPECT_EQ(logs.size(), 1u);
  tree.GetClosest(Vector3(19, 0, 0), 2, result);
  EXPECT_EQ(result, Strings({"a", "b"}));
}

TEST(KdTreeAutoSyncEmptyTest, AnswersNothingBeforePopulate) {
  KdTreeAutoSync<int> tree(4);
  tree.LateTick();
  std::vector<int> result;
  EXPECT_FALSE(tree.GetClosest(Vector3(0), 1, result));
  EXPECT_FALSE(tree.GetRadius(Vector3(0), 1.f, result));
}
