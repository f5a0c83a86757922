/*
 * Starts the real game scene on a temporary player-data folder and checks two of its services:
 * vibration, which must follow the stored setting across a restart, and analytics, which must
 * reach the publisher's SDK through a single binding. A local wrapper loads the scene and notes
 * the haptics state from a scene-start hook, while recorders capture what leaves through the
 * platform layer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"
#include "kit/audio/IPlayerSetting.h"
#include "kit/audio/IVibration.h"
#include "services/analytics/HarbexSdk.h"
#include "services/analytics/IAnalytics.h"
#include "support/Recorder.h"
#include "support/TempDir.h"
#include "support/GameScene.h"

using Quenvar::Game::IPlayerSetting;
using Quenvar::IDS::PlayerSettingName;
using Quenvar::SDK::IVibration;
namespace Analytics = Quenvar::SDK::Analytics;

namespace {

/// The real game scene over a player-data folder; records whether haptics
/// were on when the scene's components were about to be injected.
class GameScene {
 public:
  // The data path, the types and the hook are in place before LoadSceneNow, because the load is
  // what needs them. The hook captures this, so the object must stay where it was built.
  explicit GameScene(const std::string& dataDir) {
    testsupport::StoreTutorialStep(dataDir, ::Quenvar::Game::TutorialStep::Completed);
    engine::Application::setPersistentDataPath(dataDir);
    engine::Runtime::Options o;
    o.assetsRoot = build_settings::kAssetsDir;
    rt = std::make_unique<engine::Runtime>(std::move(o));
    Quenvar::Game::RegisterGameTypes(rt->types());
    rt->AddSceneStartHook([this](engine::Scene& s) {
      if (auto* v = s.container().TryResolve<IVibration>()) hapticsOnBeforeInjection = v->IsActive();
    });
    scene = &rt->LoadSceneNow(1);
  }
  template <class T>
  T& Get() {
    return scene->container().Resolve<T>();
  }
  std::unique_ptr<engine::Runtime> rt;
  engine::Scene* scene = nullptr;
  // Stays empty if the hook finds no vibration service, which fails a comparison with true as well
  // as with false.
  std::optional<bool> hapticsOnBeforeInjection;
};

}  // namespace

TEST(GameInstallerServices, HapticsFollowTheStoredVibrationSettingFromStartUp) {
  testsupport::TempDir dir;
  {
    GameScene game(dir.str());
    EXPECT_EQ(game.hapticsOnBeforeInjection, std::optional<bool>(true));  // a first run: on
    auto& vibration = game.Get<IVibration>();
    game.Get<IPlayerSetting>().Set(PlayerSettingName::Vibration, false);
    EXPECT_FALSE(vibration.IsActive());  // at once
    testsupport::Recorder<engine::HapticPattern> played(engine::Haptics::Played());
    vibration.PresetLightButton();
    EXPECT_TRUE(played.values.empty());
    game.rt->RunFrame();  // the store writes the setting
  }
  // The first game has ended with its block, so the false seen here was read back from the folder.
  GameScene again(dir.str());
  EXPECT_EQ(again.hapticsOnBeforeInjection, std::optional<bool>(false));
  again.Get<IPlayerSetting>().Set(PlayerSettingName::Vibration, true);
  EXPECT_TRUE(again.Get<IVibration>().IsActive());
}

TEST(GameInstallerServices, TheGameReportsThroughOneHarbexSinkBoundAsIAnalyticsOnly) {
  testsupport::TempDir dir;
  GameScene game(dir.str());
  auto& sink = game.Get<Analytics::IAnalytics>();
  // The cast succeeds only if the object behind the interface is a HarbexSdk.
  EXPECT_NE(dynamic_cast<Quenvar::Game::HarbexSdk*>(&sink), nullptr);
  EXPECT_FALSE(game.scene->container().HasBinding<Analytics::IProgression>());
  EXPECT_FALSE(game.scene->container().HasBinding<Analytics::ISendAd>());
  EXPECT_FALSE(game.scene->container().HasBinding<Analytics::IBusiness>());

  // Starts recording after the scene has loaded, so calls made during start-up do not count and
  // exactly one is expected.
  testsupport::Recorder<engine::PublisherSdkCall> sdk(engine::PublisherSdk::Api().Received());
  sink.SendProgression(Analytics::ProgressionStatus::Start, 1);
  ASSERT_EQ(sdk.values.size(), 1u);
  EXPECT_EQ(sdk.values[0].kind, engine::PublisherSdkCall::Kind::LevelStarted);
  EXPECT_EQ(sdk.values[0].level, 1);
}
