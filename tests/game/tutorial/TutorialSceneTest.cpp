/*
 * Checks that the shipped scene and world data are wired the way the tutorial needs, without
 * playing it. The first test loads the scene through a bare runtime and looks at what the
 * container resolves, and the second walks the loaded scene for registered objects, message slots
 * and the driver. The third starts no runtime: it reads the world list, follows each world to its
 * template and counts tutorial components in the JSON tree.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "BuildSettings.h"
#include "engine/loop/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialEvent.h"
#include "game/tutorial/TutorialMainController.h"
#include "game/tutorial/TutorialMessageRenderer.h"
#include "game/tutorial/TutorialNextBetterButtonDispatcher.h"
#include "game/tutorial/TutorialTransformContainer.h"
#include "support/GameScene.h"
#include "support/TempDir.h"

using namespace Quenvar::Game;

TEST(TutorialScene, TheCompositionRootBindsTheSceneArrowAndOneRegistry) {
  testsupport::TempDir dir;
  // The path is set before the runtime is built, so that saved data goes to the temporary folder
  // from the start.
  engine::Application::setPersistentDataPath(dir.str());
  engine::Runtime::Options o;
  o.assetsRoot = build_settings::kAssetsDir;
  engine::Runtime rt(std::move(o));
  // The game's component types have to be known to the runtime before the scene that uses them is
  // loaded.
  Quenvar::Game::RegisterGameTypes(rt.types());
  engine::Scene& scene = rt.LoadSceneNow(1);
  auto& arrow = scene.container().Resolve<Quenvar::Game::TutorialArrow>();
  // Addresses are compared, so the container must hand out the very object placed in the scene,
  // not a second arrow.
  EXPECT_EQ(&arrow.gameObject(), scene.Find("Canvas/Tutorial/TutorialArrow"));
  EXPECT_FALSE(arrow.gameObject().activeSelf());  // hidden from its injection on
  auto& registry = scene.container().Resolve<Quenvar::Game::TutorialTransformContainer>();
  // Resolving twice must give the same address. With one registry per resolve, objects registered
  // in one would be missing from another.
  EXPECT_EQ(&registry, &scene.container().Resolve<Quenvar::Game::TutorialTransformContainer>());
  // A few frames give the scene's components the chance to run, and the arrow must still be hidden
  // after that.
  rt.RunFrames(3);
  EXPECT_FALSE(arrow.gameObject().activeSelf());
}

TEST(TutorialScene, EveryObjectTheStepsUseIsRegisteredAndEverySlotHasItsContinueButton) {
  testsupport::TempDir dir;
  testsupport::GameScene game(dir.str(), true, {}, false, testsupport::Tutorial::AsStored);
  auto& registry = game.Get<TutorialTransformContainer>();
  for (TutorialId id : {TutorialId::UIOverlayBgFull, TutorialId::DrawingFinger, TutorialId::UIIrisFood,
                        TutorialId::UIIrisHammer, TutorialId::UIIrisUpgradeHammer, TutorialId::UIIrisStart,
                        TutorialId::UIAnchorArrowUpgradeHammer, TutorialId::UIAnchorArrowStart,
                        TutorialId::UIIrisUpgradeForce, TutorialId::UIAnchorArrowUpgradeForce,
                        TutorialId::UIIrisUnlockOnMap, TutorialId::UIIrisUMaskUnlockOnMap}) {
    ASSERT_NE(registry.Get(id), nullptr) << static_cast<int>(id);
    // Highlights wait hidden; anchors and the mask are only read and moved.
    const bool switched =
        id != TutorialId::UIAnchorArrowUpgradeHammer && id != TutorialId::UIAnchorArrowStart &&
        id != TutorialId::UIAnchorArrowUpgradeForce && id != TutorialId::UIIrisUMaskUnlockOnMap;
    if (switched) {
      EXPECT_FALSE(registry.Get(id)->gameObject().activeSelf()) << static_cast<int>(id);
    }
  }
  std::set<TutorialMessageKey> keys;
  for (engine::GameObject* go : game.scene->AllObjectsInHierarchyOrder())
    if (auto* slot = go->GetComponent<TutorialMessageRenderer>()) {
      keys.insert(slot->key);
      // The assertions stop the test here, because the lines after them dereference the button and
      // its dispatcher.
      ASSERT_TRUE(slot->button);
      auto* next = slot->button->GetComponent<TutorialNextBetterButtonDispatcher>();
      ASSERT_NE(next, nullptr);
      EXPECT_TRUE(next->message.isNext);
      EXPECT_TRUE(slot->textTapping);
    }
  EXPECT_EQ(keys, (std::set<TutorialMessageKey>{TutorialMessageKey::Bottom, TutorialMessageKey::Top,
                                                TutorialMessageKey::Center}));
  auto* driver = game.scene->Find("Canvas/Tutorial")->GetComponent<TutorialMainController>();
  ASSERT_NE(driver, nullptr);
  // The driver's serialized reference and the container's binding must lead to the same arrow, or
  // the steps would move one arrow while other code sees another.
  EXPECT_EQ(driver->arrow.get(), &game.Get<TutorialArrow>());
}

// Every world of the list carries what the world-side steps wait for.
TEST(TutorialScene, EveryWorldAnnouncesItsPriceTagItsBoughtRockAndItsRicherZone) {
  // Paths in the world list, and the template path inside a world, are relative to this folder.
  const std::string assets = build_settings::kAssetsDir;
  nlohmann::json list = nlohmann::json::parse(std::ifstream(assets + "/worlds/worlds.json"));
  std::vector<std::string> worlds = list["levels"].get<std::vector<std::string>>();
  // The looped levels are checked along with the regular ones; a world named in both lists is
  // simply checked twice.
  for (const auto& w : list["levelsLoop"]) worlds.push_back(w.get<std::string>());
  for (const std::string& data : worlds) {
    // Adds the world's path to a failure message, since the same expectations run for many files.
    SCOPED_TRACE(data);
    nlohmann::json world = nlohmann::json::parse(std::ifstream(assets + "/" + data));
    nlohmann::json tmpl =
        nlohmann::json::parse(std::ifstream(assets + "/" + world["template"].get<std::string>()));
    // A multiset keeps repeated events, which the counts below depend on.
    std::multiset<int> events;
    int goalFrames = 0;
    // A std::function lets the lambda call itself for the children. An object without components
    // or children reads as an empty array, which ends the recursion at a leaf.
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& o) {
      for (const auto& c : o.value("components", nlohmann::json::array())) {
        if (c["type"] == "TutorialEventDispatcher") events.insert(c["eventName"].get<int>());
        // The type is tested first, so the id is only looked up on components that are expected to
        // have one; a const JSON object must not be indexed with an absent key.
        if (c["type"] == "TutorialRegister" && c["id"] == static_cast<int>(TutorialId::UIIrisFood))
          ++goalFrames;
      }
      for (const auto& child : o.value("children", nlohmann::json::array())) walk(child);
    };
    walk(tmpl["root"]);
    EXPECT_GE(events.count(static_cast<int>(TutorialEventName::ShowElementToUnlock)), 1u);
    // Price tags and bought events must pair up: a template with two elements to unlock needs two
    // of each.
    EXPECT_EQ(events.count(static_cast<int>(TutorialEventName::ElementToUnlockUnlocked)),
              events.count(static_cast<int>(TutorialEventName::ShowElementToUnlock)));
    EXPECT_EQ(events.count(static_cast<int>(TutorialEventName::ShowYellowArea)), 1u);
    // The registry returns one object for an id, so exactly one object in a template may claim the
    // goal highlight.
    EXPECT_EQ(goalFrames, 1);
  }
}
