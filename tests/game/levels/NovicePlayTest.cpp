// A player with a person's limits (tests/support/NovicePlayer.h) wins the
// first world at the starting upgrades, through input alone, and loses it
// when it draws nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/insects/InsectDestroyMessage.h"
#include "support/NoviceGame.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;
using namespace novicetest;
using Quenvar::IDS::UIPanelName;

namespace {

TEST(NovicePlay, WinsTheFirstWorldAtTheStartingUpgradesInNineOfTenSeeds) {
  const WorldWorth worth = WorthOf(1);
  int wins = 0;
  std::string lost;
  for (std::uint32_t seed = 1; seed <= 10; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    testsupport::TempDir dir;
    NoviceGame g(dir.str() + "/data", seed, testsupport::Tutorial::Completed);
    int deaths = 0;
    engine::rx::Disposable watch = g.play.Bus().GetObservable<InsectDestroyMessage>().Subscribe(
        [&deaths](const InsectDestroyMessage& m) { deaths += m.active; });
    g.play.RunUntilTheLevelEnds(240);
    if (g.play.Status() != GameStatus::Win) {
      lost += " " + std::to_string(seed);
      continue;
    }
    ++wins;
    // The whole win: every insect of the schedule dead, and COLLECT pays each kill.
    EXPECT_EQ(g.play.Progress().Total, worth.insects);
    EXPECT_EQ(deaths, worth.insects);
    EXPECT_EQ(g.play.Kills(), worth.insects);
    const int coins = g.Coins();
    ASSERT_TRUE(g.RunUntil([&] { return g.Panel() == UIPanelName::Main; }, 10)) << "COLLECT was not pressed";
    EXPECT_EQ(g.Coins(), coins + worth.payout());
    EXPECT_EQ(g.World(), 2);
  }
  EXPECT_GE(wins, 9) << "lost with the seeds" << lost;
}

TEST(NovicePlay, LosesTheFirstWorldWhenItDrawsNothing) {
  testsupport::TempDir dir;
  NoviceGame g(dir.str() + "/data", 1, testsupport::Tutorial::Completed);
  g.novice.draws = false;
  g.play.RunUntilTheLevelEnds(240);
  EXPECT_EQ(g.play.Status(), GameStatus::Fail);
  EXPECT_EQ(g.play.Kills(), 0) << "no insect dies of its own path";
  EXPECT_EQ(g.novice.strokes, 0);
}

}  // namespace
