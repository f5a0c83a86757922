#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/log/Log.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/bootstrap/GameTypes.h"
#include "services/devtools/DebugConsole.h"
#include "support/TempDir.h"
#include "support/GameScene.h"

TEST(DebugPageScene, TheGameScenesPanelIsHiddenWithTheDefaultAllowListAndHoldsTheWholePage) {
  testsupport::TempDir dir;
  std::vector<std::string> errors;
  auto oldSink = engine::Log::SetSink([&](engine::LogLevel level, std::string_view m) {
    // This runtime adds no physics systems: the colliders' complaints are expected.
    if (level == engine::LogLevel::Error && m.find(" is running") == std::string_view::npos)
      errors.emplace_back(m);
  });
  {
    testsupport::StoreTutorialStep(dir.str(), ::Quenvar::Game::TutorialStep::Completed);
    engine::Application::setPersistentDataPath(dir.str());
    engine::Runtime::Options o;
    o.assetsRoot = build_settings::kAssetsDir;
    engine::Runtime rt(std::move(o));
    ::Quenvar::Game::RegisterGameTypes(rt.types());
    engine::Scene& scene = rt.LoadSceneNow(1);

    auto& console =
        dynamic_cast<Quenvar::SDK::DebugConsole&>(scene.container().Resolve<Quenvar::SDK::IDebugConsole>());
    if (Quenvar::SDK::DeviceIdList(build_settings::kDebugDeviceIds).empty()) {
      EXPECT_FALSE(console.IsActive());
    }
    engine::GameObject* root = scene.Find("Canvas/DebugConsole");
    engine::GameObject* list = scene.Find("Canvas/DebugConsole/Open/List");
    ASSERT_NE(root, nullptr);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(root->activeSelf(), console.IsActive());
    EXPECT_EQ(list->transform().childCount(), 0);

    rt.RunFrames(2);
    ASSERT_EQ(list->transform().childCount(), 11);
    EXPECT_EQ(list->transform().GetChild(0).gameObject().GetComponentInChildren<engine::ui::Text>(true)->text,
              "RES");
    EXPECT_EQ(
        list->transform().GetChild(10).gameObject().GetComponentInChildren<engine::ui::Text>(true)->text,
        "LVL $SyncState");
  }
  engine::Log::SetSink(std::move(oldSink));
  EXPECT_EQ(errors, std::vector<std::string>{});
}
