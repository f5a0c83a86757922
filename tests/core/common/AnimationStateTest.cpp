#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/common/AnimationState.h"
#include "engine/Exceptions.h"

namespace {
enum class Clip { Idle = 0, Walk = 1, Die = 5 };
}  // namespace

template <>
struct Quenvar::SDK::EnumMembers<Clip> {
  static constexpr std::array values{Clip::Idle, Clip::Walk, Clip::Die};
};

using Quenvar::Game::AnimationState;

TEST(AnimationStateTest, OneSlotPerNumberUpToTheLargestMember) {
  AnimationState<Clip, float> table(0.5f);
  EXPECT_EQ(table.Get(Clip::Die), 0.5f);
  EXPECT_EQ(table.Get(static_cast<Clip>(3)), 0.5f);  // no member, still a slot
  table.Set(Clip::Die, 2.f);
  EXPECT_EQ(table.Get(Clip::Die), 2.f);
  EXPECT_EQ(table.Get(Clip::Walk), 0.5f);

  for (Clip outside : {static_cast<Clip>(6), static_cast<Clip>(-1)}) {
    EXPECT_THROW(table.Get(outside), engine::IndexOutOfRangeException);
    EXPECT_THROW(table.Set(outside, 1.f), engine::IndexOutOfRangeException);
    EXPECT_THROW(table.Run(outside), engine::IndexOutOfRangeException);
    EXPECT_THROW(table.Finish(outside), engine::IndexOutOfRangeException);
  }
}

TEST(AnimationStateTest, AnnouncementsReachTheMembersObserversWithTheValueAtTheCall) {
  AnimationState<Clip, std::string> table("none");
  std::vector<std::string> seen;
  auto record = [&seen](std::string tag) {
    return [&seen, tag](const std::string& v) { seen.push_back(tag + ":" + v); };
  };
  auto walkRun1 = table.GetRunObservable(Clip::Walk).Subscribe(record("run1"));
  auto walkRun2 = table.GetRunObservable(Clip::Walk).Subscribe(record("run2"));
  auto walkFinish = table.GetFinishObservable(Clip::Walk).Subscribe(record("finish"));
  auto idleRun = table.GetRunObservable(Clip::Idle).Subscribe(record("idle"));

  table.Set(Clip::Walk, "fast");
  table.Run(Clip::Walk);
  table.Set(Clip::Walk, "slow");  // changes nothing already delivered
  table.Finish(Clip::Walk);
  auto late = table.GetFinishObservable(Clip::Walk).Subscribe(record("late"));
  table.Run(Clip::Die);

  EXPECT_EQ(seen, (std::vector<std::string>{"run1:fast", "run2:fast", "finish:slow"}));
}
