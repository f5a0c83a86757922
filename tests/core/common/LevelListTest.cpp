/*
 * Checks how level numbers, counted from 1, map to list entries, how a move counter behaves at its
 * lower limit, and how a delayed scene change plays out frame by frame. The list and counter tests
 * work on plain values. The scene test writes a small project into a temporary directory, which
 * must be filled before the runtime loads from it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/common/AbstractLevelListLoop.h"
#include "core/common/AsyncLoadingScene.h"
#include "core/common/MoveSignal.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

using namespace Quenvar::SDK;

namespace {
AbstractLevelListLoop<std::string> List(std::vector<std::string> levels, std::vector<std::string> loop) {
  AbstractLevelListLoop<std::string> l;
  l.levels = std::move(levels);
  l.levelsLoop = std::move(loop);
  return l;
}
}  // namespace

TEST(LevelListLoop, GetLoopsPastTheEnd) {
  struct Case {
    std::vector<std::string> levels, loop;
    std::string want;  // numbers 1..7
  };
  // Numbers past the main list go round the loop list, or round the main list when the loop list
  // is empty. With three levels and the loop X, Y, number 4 gives X, 5 gives Y and 6 gives X
  // again.
  const Case cases[] = {
      {{"A", "B", "C"}, {"X", "Y"}, "ABCXYXY"},
      {{"A", "B", "C"}, {}, "ABCABCA"},
      {{}, {"X", "Y"}, "XYXYXYX"},
  };
  for (const auto& c : cases) {
    auto list = List(c.levels, c.loop);
    std::string got;
    for (int n = 1; n <= 7; ++n) got += list.Get(n);
    EXPECT_EQ(got, c.want);
  }
}

TEST(LevelListLoop, BadNumbersThrowIndexOutOfRange) {
  EXPECT_THROW(List({"A"}, {}).Get(0), engine::IndexOutOfRangeException);
  EXPECT_THROW(List({}, {}).Get(1), engine::IndexOutOfRangeException);
  // The plain list does not wrap: a number past its end gives an empty option, while 0 throws as
  // it does in the looping list.
  AbstractLevelList<std::string> plain;
  plain.levels = {"A", "B"};
  EXPECT_EQ(plain.Get(2).Value(), "B");
  EXPECT_TRUE(plain.Get(3).IsEmpty());
  EXPECT_THROW(plain.Get(0), engine::IndexOutOfRangeException);
}

TEST(LevelListLoop, LoopCountCountsPassesThroughTheLoopList) {
  auto list = List({"A", "B"}, {"X", "Y", "Z"});
  // The count goes up as a pass begins: numbers 3 to 5 cover X, Y and Z and give 1, and 6 starts
  // the second pass.
  const int want[] = {0, 0, 1, 1, 1, 2};
  for (int n = 1; n <= 6; ++n) EXPECT_EQ(list.GetLoopCount(n), want[n - 1]) << n;
}

TEST(MoveSignalTest, ClampsAtZero) {
  MoveSignal m(true, -4);
  EXPECT_EQ(m.MoveLeft, 0);
  EXPECT_TRUE(m.IsOutOfMoves());
  EXPECT_EQ(MoveSignal(true, 3).Decrease(5).MoveLeft, 0);
  EXPECT_FALSE(MoveSignal::Empty().IsOutOfMoves());
}

TEST(AsyncLoadingSceneTest, LoadsTheConfiguredSceneAfterFiftyMilliseconds) {
  testsupport::TempDir dir;
  dir.Write("project.json", R"({"scenes": ["boot.json", "next.json"], "layers": {"Default": 0}})");
  dir.Write("boot.json", R"({"objects": [{"name": "Boot", "components": [
      {"type": "AsyncLoadingScene", "levelLoadIndex": 1}]}]})");
  dir.Write("next.json", R"({"objects": [{"name": "Next"}]})");
  engine::Runtime::Options o;
  o.assetsRoot = dir.str();
  engine::Runtime rt(std::move(o));
  // The scene file refers to the component by this string, so the type has to be registered before
  // the scene is loaded.
  rt.types().RegisterComponent<Quenvar::Sdk::AsyncLoadingScene>("AsyncLoadingScene");
  rt.LoadSceneNow(0);
  rt.RunFrames(3);  // 0.05 s after Start (frame 1) is not yet over
  EXPECT_EQ(rt.ActiveScene().name(), "boot");
  rt.RunFrames(2);  // due in frame 4, loaded at the start of frame 5
  EXPECT_EQ(rt.ActiveScene().name(), "next");
  ASSERT_NE(rt.ActiveScene().Find("Next"), nullptr);
}
