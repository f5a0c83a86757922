// From a fresh data folder, a player with a person's limits
// (tests/support/NovicePlayer.h) plays the worlds of the list in order
// through input alone: the tutorial, COLLECT, and upgrades bought on the
// Upgrades panel with the coins it earned. No world takes it more than three
// tries, and every win is whole: each insect of the schedule dead, each kill
// paid.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "core/storage/IDocumentDB.h"
#include "engine/time/Time.h"
#include "game/progression/IdleLevel.h"
#include "game/tutorial/TutorialStep.h"
#include "support/NoviceGame.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;
using namespace novicetest;
using Quenvar::IDS::UIPanelName;

namespace {

TEST(NoviceCampaign, PlaysTheWorldsOfTheListFromAFreshFolderInAtMostThreeTriesEach) {
  const int worlds = static_cast<int>(ReadAsset("worlds/worlds.json")["levels"].size());
  testsupport::TempDir dir;
  NoviceGame g(dir.str() + "/data", 3, testsupport::Tutorial::AsStored);
  auto& store = g.play.game->Get<Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB>();
  auto& upgrades = g.play.game->Get<IdleLevelGroup>();
  auto step = [&store] { return store.Get<TutorialStep>("tuto.step", TutorialStep::Draw); };
  std::map<int, int> tries;
  std::string report;  // a line a try, printed at the end and with every failure
  for (int world = 1; world <= worlds; ++world) {
    SCOPED_TRACE("world " + std::to_string(world));
    ASSERT_EQ(g.World(), world);
    const WorldWorth worth = WorthOf(world);
    bool won = false;
    while (!won) {
      ASSERT_LT(tries[world], 3) << "lost world " << world << " three times\n" << report;
      // The novice presses Play (the tutorial starts the first level by itself).
      ASSERT_TRUE(g.RunUntil([&] { return g.play.Status() == GameStatus::Running; }, 60))
          << "Play was not pressed\n"
          << report;
      ++tries[world];
      const double began = engine::Time::unscaledTime();
      const int strokes = g.novice.strokes;
      g.play.RunUntilTheLevelEnds(300);
      ASSERT_NE(g.play.Status(), GameStatus::Running) << "the level did not end in 300 s\n" << report;
      won = g.play.Status() == GameStatus::Win;
      const int kills = g.play.Kills(), coins = g.Coins();
      char line[200];
      std::snprintf(
          line, sizeof line,
          "world %2d try %d: %s, %d of %d killed in %.0f s, %d strokes; upgrades H%d L%d F%d; tutorial "
          "step %d\n",
          world, tries[world], won ? "won" : "lost", kills, worth.insects,
          engine::Time::unscaledTime() - began, g.novice.strokes - strokes,
          upgrades.Get(IdleLevelId::Hammer)->Level(), upgrades.Get(IdleLevelId::Life)->Level(),
          upgrades.Get(IdleLevelId::Force)->Level(), static_cast<int>(step()));
      report += line;
      // COLLECT or RETRY leads back to the Main panel.
      ASSERT_TRUE(g.RunUntil([&] { return g.Panel() == UIPanelName::Main; }, 10))
          << "the end panel was not answered\n"
          << report;
      if (won) {
        EXPECT_EQ(kills, worth.insects);
        EXPECT_EQ(g.Coins(), coins + worth.payout()) << "COLLECT pays every kill";
      }
    }
  }
  std::printf("%s", report.c_str());
  EXPECT_EQ(g.World(), worlds + 1);
  EXPECT_EQ(step(), TutorialStep::Completed);
  // What it bought, it bought by clicks with the coins it won.
  EXPECT_GT(upgrades.Get(IdleLevelId::Hammer)->Level(), 0);
  EXPECT_GT(upgrades.Get(IdleLevelId::Life)->Level(), 0);
  EXPECT_GT(upgrades.Get(IdleLevelId::Force)->Level(), 0);
}

}  // namespace
