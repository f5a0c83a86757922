#include <gtest/gtest.h>

#include <memory>

#include "BuildSettings.h"
#include "core/common/LayerMaskList.h"
#include "core/common/QvTime.h"
#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "engine/assets/EventList.h"
#include "engine/loop/Runtime.h"
#include "engine/nav/GridGraph.h"
#include "engine/nav/PathFinder.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/queries/Collider.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/bootstrap/GameTypes.h"
#include "game/insects/InsectDestroyMessage.h"
#include "game/insects/Zones.h"
#include "game/flow/GameStatus.h"
#include "game/progression/UnlockableObject.h"
#include "kit/input/IInputSimple.h"
#include "support/TempDir.h"
#include "support/GameScene.h"

using namespace Quenvar::Game;
using Quenvar::SDK::WalletCurrency;

namespace {

/// The first world in the real game scene, with both physics worlds.
class GameSceneUnlockableTest : public ::testing::Test {
 protected:
  GameSceneUnlockableTest() {
    testsupport::StoreTutorialStep(dir.str(), ::Quenvar::Game::TutorialStep::Completed);
    engine::Application::setPersistentDataPath(dir.str());
    engine::Runtime::Options o;
    o.assetsRoot = build_settings::kAssetsDir;
    rt = std::make_unique<engine::Runtime>(std::move(o));
    RegisterGameTypes(rt->types());
    physics2d = std::make_unique<engine::Physics2D>(*rt);
    queries = std::make_unique<engine::Physics>(*rt);
    scene = &rt->LoadSceneNow(1);
    rt->RunFrames(70);  // past the path graph's first scan, 1 s after the world load
  }
  ~GameSceneUnlockableTest() override { Quenvar::Sdk::QvTime::scale = 1; }

  UnlockableObject* Find() const {
    for (engine::GameObject* go : scene->AllObjectsInHierarchyOrder())
      if (auto* u = go->GetComponent<UnlockableObject>()) return u;
    return nullptr;
  }
  /// What a tap on the tag's centre meets on the "Touchable" layer, within
  /// the shorter of the two tap ray lengths.
  engine::GameObject* TapOn(engine::GameObject& tag) const {
    engine::Camera& cam = *engine::Camera::main();
    engine::Vector3 s = cam.WorldToScreenPoint(tag.transform().position());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam.ScreenPointToRay(s), 120, Quenvar::IDS::LayerMaskList::Touchable(),
                                  hit))
      return nullptr;
    return &hit.collider->gameObject();
  }

  testsupport::TempDir dir;
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<engine::Physics2D> physics2d;
  std::unique_ptr<engine::Physics> queries;
  engine::Scene* scene = nullptr;
};

}  // namespace

TEST_F(GameSceneUnlockableTest, TheFirstWorldOffersAnObstacleForWallMaterialAfterThreeKills) {
  UnlockableObject* buyable = Find();
  ASSERT_NE(buyable, nullptr);
  engine::GameObject& tag = buyable->spriteInfo->gameObject();
  engine::GameObject& rock = *buyable->content;
  EXPECT_FALSE(tag.activeSelf());
  EXPECT_FALSE(rock.activeSelf());
  ASSERT_NE(rock.GetComponent<ObstacleKill>(), nullptr);
  EXPECT_EQ(TapOn(tag), nullptr);  // a hidden tag cannot be tapped
  const engine::GridGraph* graph = engine::PathFinder::Active()->graph();
  ASSERT_NE(graph, nullptr);
  engine::Vector3 at = rock.transform().position();
  EXPECT_FALSE(graph->IsBlocked(graph->NodeAt({at.x, at.y})));

  auto& bus = scene->container().Resolve<Quenvar::SDK::ISignal>();
  for (int i = 0; i < 3; ++i) bus.GetDispatcher<InsectDestroyMessage>().Value({{0, 0, 0}, true});
  EXPECT_TRUE(tag.activeSelf());
  EXPECT_EQ(TapOn(tag), &tag);

  // The scene reaches the purchase through an editor-wired call, as a tap handler does.
  auto& wallet = scene->container().Resolve<Quenvar::SDK::IWallet>();
  wallet.Set(WalletCurrency::Ham, buyable->price);
  engine::Invoke({engine::EventCall{engine::Handle<engine::GameObject>(buyable->gameObject()),
                                    "UnlockableObject", "TryToBuy"}});
  EXPECT_EQ(wallet.Fortune(WalletCurrency::Ham), 0);
  EXPECT_FALSE(tag.activeSelf());
  EXPECT_TRUE(rock.activeInHierarchy());
  graph = engine::PathFinder::Active()->graph();
  EXPECT_TRUE(graph->IsBlocked(graph->NodeAt({at.x, at.y})));  // paths now go around it
}

TEST_F(GameSceneUnlockableTest, ATapOnTheShownTagDuringTheLevelBuysTheRock) {
  UnlockableObject* buyable = Find();
  ASSERT_NE(buyable, nullptr);
  auto& bus = scene->container().Resolve<Quenvar::SDK::ISignal>();
  bus.GetDispatcher<Quenvar::Game::GameStatus>().Value(Quenvar::Game::GameStatus::Running);  // the Battle panel
  rt->RunFrames(2);
  auto& wallet = scene->container().Resolve<Quenvar::SDK::IWallet>();
  wallet.Set(WalletCurrency::Ham, 30);
  for (int i = 0; i < 3; ++i) bus.GetDispatcher<InsectDestroyMessage>().Value({{0, 0, 0}, true});
  engine::GameObject& tag = buyable->spriteInfo->gameObject();
  ASSERT_TRUE(tag.activeSelf());
  engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(tag.transform().position());
  auto& input = scene->container().Resolve<Quenvar::SDK::IInputSimple>();
  input.Push({Quenvar::SDK::QvTouchPhase::Start, {s.x, s.y}, false});
  input.Push({Quenvar::SDK::QvTouchPhase::End, {s.x, s.y}, false});
  rt->RunFrames(2);
  EXPECT_EQ(wallet.Fortune(WalletCurrency::Ham), 30 - buyable->price);
  EXPECT_TRUE(buyable->content->activeSelf());
  EXPECT_FALSE(tag.activeSelf());
}
