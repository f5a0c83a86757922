#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "BuildSettings.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "core/storage/DocumentDB.h"
#include "core/storage/SqlDatabase.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "kit/effects/IParticles.h"
#include "kit/effects/ParticleSettings.h"
#include "kit/query/IAQuery.h"
#include "support/GameScene.h"
#include "support/TempDir.h"

using namespace Quenvar::SDK;
namespace Storage = ::Quenvar::SDK::Quenvar::SDK::Storage;

namespace {

using testsupport::GameScene;

}  // namespace

TEST(GameInstaller, FrameRateBusAndStoreAreBoundAtSceneStart) {
  testsupport::TempDir dir;
  GameScene game(dir.str());
  EXPECT_EQ(game.rt->targetFrameRate, 60);
  EXPECT_EQ(game.rt->vSyncCount, 1);
  // Two lookups must give the same object, or senders and listeners would sit on different buses.
  EXPECT_EQ(&game.Get<ISignal>(), &game.Get<ISignal>());
  EXPECT_EQ(game.Get<IWallet>().Fortune(WalletCurrency::Coin), 0);  // a first run
}

TEST(GameInstaller, CoinsPersistAcrossRestartsAndWallMaterialNeverReachesTheDisk) {
  testsupport::TempDir dir;
  {
    GameScene game(dir.str());
    game.Get<IWallet>().Set(WalletCurrency::Coin, 12);
    game.Get<IWallet>().Set(WalletCurrency::Ham, 7);
    // Gives the store a frame in which to write the two values.
    game.rt->RunFrame();
  }
  {
    Storage::SqlDatabase db(dir.path() / "antwall.db");
    auto rows = db.Query("SELECT key FROM Document");
    // An empty table would pass this loop too; the 12 coins read after the restart show that
    // something was written.
    for (auto& row : rows) EXPECT_NE(std::get<std::string>(*row.Get("key")), "w.ham");
  }
  GameScene again(dir.str());
  EXPECT_EQ(again.Get<IWallet>().Fortune(WalletCurrency::Coin), 12);
  EXPECT_EQ(again.Get<IWallet>().Fortune(WalletCurrency::Ham), 0);
}

TEST(GameInstaller, AValueSetAfterTheLastFlushIsKeptOnPauseAndOnSceneEnd) {
  testsupport::TempDir dir;
  {
    GameScene game(dir.str());
    game.Get<IWallet>().Set(WalletCurrency::Coin, 5);
    game.rt->NotifyApplicationPause();  // focus loss: no frame ran since the Set
    // Opened while the game still runs, so a row found here was written by the pause and not by
    // the shutdown.
    Storage::SqlDatabase db(dir.path() / "antwall.db");
    EXPECT_EQ(db.Query("SELECT key FROM Document WHERE key = ?", {std::string("w.coins")}).size(), 1u);
    // Neither a frame nor a pause follows, so only the end of the scene can save the 9; without
    // that the next start would find the earlier 5.
    game.Get<IWallet>().Set(WalletCurrency::Coin, 9);  // then the program ends without a frame
  }
  GameScene again(dir.str());
  EXPECT_EQ(again.Get<IWallet>().Fortune(WalletCurrency::Coin), 9);
}

TEST(GameInstaller, ADatabaseThatCannotBeOpenedStopsStartUpNamingTheFile) {
  testsupport::TempDir dir;
  dir.Write("antwall.db", "this is not an SQLite file, it is plain text that is long enough to be read");
  try {
    GameScene game(dir.str());
    // Reached only if start-up accepted the file. An exception of another type is not caught below
    // and fails the test as well.
    FAIL() << "started on a broken database";
  } catch (const engine::SystemException& e) {
    EXPECT_NE(std::string(e.what()).find("antwall.db"), std::string::npos) << e.what();
  }
}

#include "core/common/GoAccess.h"
#include "core/common/IDetachObjectPool.h"
#include "core/common/IGoSurrogate.h"
#include "game/bootstrap/GameInstaller.h"
#include "game/progression/IdleLevel.h"
#include "kit/input/IInputSimple.h"
#include "kit/input/IInputSlide.h"
#include "kit/input/IScreenSpaceConversion.h"

TEST(GameInstaller, InputsAreClearableAndTheOtherServicesAreBound) {
  testsupport::TempDir dir;
  {
    GameScene game(dir.str());
    EXPECT_EQ(::Quenvar::Game::GameInstaller::ClearList().size(), 2u);
    (void)game.Get<IInputSimple>();
    (void)game.Get<IInputSlide>();
    (void)game.Get<IScreenSpaceConversion>();
    (void)game.Get<GoAccess>();
    (void)game.Get<IDetachObjectPool>();
    (void)game.Get<::Quenvar::Game::IAQuery>();
    EXPECT_NE(game.Get<::Quenvar::Game::IGoSurrogate>().Go(), nullptr);
    auto& group = game.Get<::Quenvar::Game::IdleLevelGroup>();
    for (auto id : {::Quenvar::Game::IdleLevelId::Hammer, ::Quenvar::Game::IdleLevelId::Life,
                    ::Quenvar::Game::IdleLevelId::Force})
      EXPECT_NE(group.Get(id), nullptr);
    ::Quenvar::Game::GameInstaller::ReloadScriptDomainReset();
    // The reset empties the list while the game is still running, so the shutdown after this block
    // has to cope with a list that is already empty.
    EXPECT_TRUE(::Quenvar::Game::GameInstaller::ClearList().empty());
    ::Quenvar::Game::GameInstaller::ReloadScriptDomainReset();  // an empty list: nothing
  }
  EXPECT_TRUE(::Quenvar::Game::GameInstaller::ClearList().empty());
}

TEST(GameInstaller, TheEffectPoolsAndTheSoundPlayerExistFromTheStart) {
  testsupport::TempDir dir;
  GameScene game(dir.str());
  auto& particles = game.Get<::Quenvar::SDK::IParticles>();
  // Both pools are looked up before an effect has played, so they cannot owe their existence to a
  // first use.
  for (auto id : {::Quenvar::IDS::ParticleId::InsectBloodFx, ::Quenvar::IDS::ParticleId::InsectBloodPuddleFx})
    ASSERT_NE(particles.GetPool(id), nullptr);
  // Nothing about the effect itself is checked; playing it and running a frame must simply not
  // throw.
  particles.Play(::Quenvar::IDS::ParticleId::InsectBloodFx, {1, 2, 0});
  game.rt->RunFrame();
  EXPECT_NE(game.scene->Find("==Sound=="), nullptr);
}

// The insects' blood pools are taken once, when the game is set up: particle
// settings without one stop the set-up with the file and the reason, rather
// than a level at its first insect.
TEST(GameInstaller, ParticleSettingsWithoutAnInsectsBloodStopTheSetUp) {
  testsupport::TempDir dir;
  try {
    GameScene game(dir.str(), false, [](engine::Runtime& rt) {
      rt.assets().Load<ParticleSettings>("settings/particles.json")->configs.pop_back();
    });
    ADD_FAILURE() << "the game was set up without the puddle's pool";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(),
                 "settings/particles.json: /configs: the particle settings have no pool of InsectBloodPuddleFx, "
                 "which an insect plays when it dies");
  }
}
