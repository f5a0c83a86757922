// The end of a won level in the real game scene, reached and left through
// the input path.
#include <gtest/gtest.h>

#include "core/common/Level.h"
#include "core/common/LevelSignal.h"
#include "core/economy/IWallet.h"
#include "game/flow/GameStatus.h"
#include "support/PlaySession.h"
#include "support/Player.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;
using Quenvar::SDK::WalletCurrency;

TEST(EndOfLevelScene, ThreeQuickClicksOnCollectPayOnceAndLoadOneWorld) {
  testsupport::TempDir dir;
  testsupport::PlaySession play(dir.str() + "/data");
  play.player->think = [](testsupport::Player& p) { testsupport::DrawWell(p); };
  play.RunUntilTheLevelEnds(90);
  ASSERT_EQ(play.Status(), GameStatus::Win) << play.Kills() << " kills";
  play.player->think = nullptr;
  play.RunSeconds(0.7);  // the Win panel comes in

  auto& wallet = play.game->Get<Quenvar::SDK::IWallet>();
  const int before = wallet.Fortune(WalletCurrency::Coin);
  const int payout = 3 * play.Kills();  // level 1 pays 3 coins a kill
  int loads = 0;
  auto sub =
      play.Bus().GetObservable<Quenvar::SDK::LevelSignal>().Subscribe([&](Quenvar::SDK::LevelSignal s) {
        if (s == Quenvar::SDK::LevelSignal::SyncState) ++loads;
      });
  for (int click = 0; click < 3; ++click) {
    play.player->Tap(testsupport::PlaySession::kPlay);  // COLLECT
    play.player->Wait(6);
  }
  play.RunSeconds(3);
  sub.Dispose();
  EXPECT_EQ(wallet.Fortune(WalletCurrency::Coin), before + payout);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(play.Bus().GetDispatcher<Quenvar::SDK::Level>().Value().Number, 2);
}
