/*
 * Exercises Path, a stroke of points with a fixed number of slots that thins incoming samples by a
 * minimum squared distance. A stroke begins with Reset and grows through Add, which either moves
 * the last point or appends a new one. The table of spacing cases fixes that choice, also for a
 * full path, and the single tests cover the completed flag, the slot limits and the error types.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/Exceptions.h"
#include "kit/input/Path.h"

namespace {

using engine::Vector3;
using Quenvar::Game::Path;

// LastIndex is the index of the last stroke point, not a count, so the loop includes it. Slots
// beyond it are readable but are not part of the stroke.
std::vector<Vector3> Points(const Path& p) {
  std::vector<Vector3> out;
  for (int i = 0; i <= p.LastIndex(); ++i) out.push_back(p.Get(i));
  return out;
}

struct SpacingCase {
  const char* name;
  int capacity;
  float minSqrDistance;
  std::vector<Vector3> samples;  // the first one resets
  std::vector<Vector3> expected;
};
void PrintTo(const SpacingCase& c, std::ostream* os) { *os << c.name; }

class PathSpacing : public ::testing::TestWithParam<SpacingCase> {};

TEST_P(PathSpacing, LastPointFollowsTheFingerUntilItLeavesTheSpacing) {
  const SpacingCase& c = GetParam();
  Path path(c.capacity, c.minSqrDistance);
  path.Reset(c.samples.front());
  for (std::size_t i = 1; i < c.samples.size(); ++i) path.Add(c.samples[i]);
  EXPECT_EQ(Points(path), c.expected);
  EXPECT_EQ(path.LastPoint(), c.expected.back());
}

// Neighbours are 2 apart, a squared distance of 4, so with a minimum of 1 each of them is appended
// and four of them fill a path of capacity 4.
const Vector3 a{0, 0, 0}, b{2, 0, 0}, c{4, 0, 0}, d{6, 0, 0};

// A squared distance equal to the minimum still moves the point. When the path is full, the sample
// is compared with the slot two before the end: at capacity 4, 2.5 is near b in slot 1, so it
// takes slot 2 and the stroke shortens by one, whereas 20 is far from b and overwrites slot 3.
INSTANTIATE_TEST_SUITE_P(
    Samples, PathSpacing,
    ::testing::Values(
        SpacingCase{"ResetOnly", 8, 1, {{3, 4, 5}}, {{3, 4, 5}}},
        SpacingCase{"FirstAddAlwaysAppends", 8, 100, {{0, 0, 0}, {0.1f, 0, 0}}, {{0, 0, 0}, {0.1f, 0, 0}}},
        SpacingCase{"ThinnedStroke",
                    8,
                    1,
                    {{0, 0, 0}, {0.5f, 0, 0}, {0.8f, 0, 0}, {1.2f, 0, 0}, {1.5f, 0, 0}},
                    {{0, 0, 0}, {0.8f, 0, 0}, {1.5f, 0, 0}}},
        SpacingCase{
            "ExactlyTheSpacingMoves", 8, 4, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {{0, 0, 0}, {2, 0, 0}}},
        SpacingCase{"JustBeyondTheSpacingAppends",
                    8,
                    4,
                    {{0, 0, 0}, {1, 0, 0}, {2.001f, 0, 0}},
                    {{0, 0, 0}, {1, 0, 0}, {2.001f, 0, 0}}},
        SpacingCase{
            "FullPathMovesItsEndWithinTheSpacing", 4, 1, {a, b, c, d, {2.5f, 0, 0}}, {a, b, {2.5f, 0, 0}}},
        SpacingCase{"FullPathThenAppendsBeyondIt",
                    4,
                    1,
                    {a, b, c, d, {2.5f, 0, 0}, {9, 0, 0}},
                    {a, b, {2.5f, 0, 0}, {9, 0, 0}}},
        SpacingCase{"FullPathWritesTheLastSlotBeyondTheSpacing",
                    4,
                    1,
                    {a, b, c, d, {20, 0, 0}},
                    {a, b, c, {20, 0, 0}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Path, ResetFillsTwoSlotsAndStartsAnOpenStroke) {
  Path path(1024, 1);
  path.Reset({1, 2, 3});
  path.FlagCompleted();
  path.Reset({4, 5, 6});
  EXPECT_EQ(path.LastIndex(), 0);
  EXPECT_EQ(path.LastPoint(), Vector3(4, 5, 6));
  // Reset writes its point to slot 1 as well, although LastIndex stays 0.
  EXPECT_EQ(path.Get(1), Vector3(4, 5, 6));
  EXPECT_FALSE(path.Completed());
  EXPECT_EQ(path.Get(2), Vector3(0, 0, 0));  // unused slots are not guarded
}

// Adding points does not reopen a completed stroke; Reset or an explicit Completed(false) does.
TEST(Path, CompletedStaysThroughAddsUntilReset) {
  Path path(16, 1);
  path.Reset({0, 0, 0});
  path.FlagCompleted();
  path.Add({5, 0, 0});
  EXPECT_TRUE(path.Completed());
  EXPECT_EQ(path.LastIndex(), 1);
  path.Completed(false);
  EXPECT_FALSE(path.Completed());
}

TEST(Path, TheGamesCapacityKeepsItsFirstPointsAndTheEndFollows) {
  Path path(1024, 1);
  path.Reset({0, 0, 0});
  // Each step is 2 units, above the minimum, so the slots fill up by i = 1023. Later samples
  // overwrite slot 1023, ending with 1099 * 2 = 2198.
  for (int i = 1; i < 1100; ++i) path.Add({static_cast<float>(i) * 2, 0, 0});
  EXPECT_EQ(path.LastIndex(), 1023);
  EXPECT_EQ(path.Get(1021), Vector3(2042, 0, 0));    // the first capacity - 2 points stay
  EXPECT_EQ(path.LastPoint(), Vector3(2198, 0, 0));  // the last slot follows the finger
  path.Add({2042.5f, 0, 0});                         // within the spacing of slot 1021: slot 1022 takes it
  EXPECT_EQ(path.LastIndex(), 1022);
  EXPECT_EQ(path.LastPoint(), Vector3(2042.5f, 0, 0));
  EXPECT_EQ(path.Get(1021), Vector3(2042, 0, 0));
}

TEST(Path, ReadingOutsideTheSlotsFails) {
  Path path(4, 1);
  EXPECT_THROW(path.LastPoint(), engine::IndexOutOfRangeException);  // never reset
  path.Reset({1, 1, 1});
  // Index 3 is past the stroke's end but inside the capacity, so reading it is allowed.
  EXPECT_NO_THROW(path.Get(3));
  try {
    path.Get(4);
    FAIL() << "no error";
  } catch (const engine::SystemException& e) {
    EXPECT_STREQ(e.what(), "out of index");
    // An index equal to the capacity raises a different error type from a negative index.
    // EXPECT_THROW with the base type would also accept a derived exception, so the exact kind is
    // ruled out by this cast.
    EXPECT_EQ(dynamic_cast<const engine::IndexOutOfRangeException*>(&e), nullptr);
  }
  EXPECT_THROW(path.Get(-1), engine::IndexOutOfRangeException);
}

// Reset needs two slots, so capacities 0 and 1 can be constructed and fail only at Reset, while a
// negative capacity fails in the constructor.
TEST(Path, CapacityBelowTwoCannotReset) {
  for (int capacity : {0, 1}) {
    Path path(capacity, 1);
    EXPECT_THROW(path.Reset({0, 0, 0}), engine::IndexOutOfRangeException) << capacity;
  }
  EXPECT_THROW(Path(-1, 1), engine::ArgumentOutOfRangeException);
}

}  // namespace
