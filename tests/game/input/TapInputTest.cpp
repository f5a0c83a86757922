#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildSettings.h"
#include "core/signal/Signal.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/platform/Application.h"
#include "engine/queries/BoxCollider.h"
#include "engine/queries/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraProjector.h"
#include "engine/scene/Transform.h"
#include "game/bootstrap/GameTypes.h"
#include "game/input/InputController.h"
#include "game/input/TouchableHandler.h"
#include "game/input/TouchableInputController.h"
#include "kit/audio/Vibration.h"
#include "kit/input/IInputSimple.h"
#include "kit/input/InputSimple.h"
#include "kit/input/ScreenSpaceConversion.h"
#include "services/devtools/AGizmoDummy.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"
#include "support/GameScene.h"

using Quenvar::IDS::UIPanelName;
using Quenvar::SDK::QvTouchPhase;
using Quenvar::SDK::QvTouchState;
namespace Game = ::Quenvar::Game;

namespace {

/// Counts the taps its handler forwards.
class TapCount : public engine::Component {
 public:
  void Tap() { ++taps; }
  int taps = 0;
};

// The game's layer numbers: the layer masks are resolved once per process.
struct TapProject {
  testsupport::TempDir dir;
  TapProject() {
    dir.Write(
        "project.json",
        R"({"scenes": [], "layers": {"Default": 0, "Touchable": 8, "RaycastGround": 9, "Obstacle": 10}})");
  }
};

/// A perspective camera at (0, 0, −10) looking along +z, so the middle of
/// the screen looks down the z axis; the bus, the touch stream and the
/// services the tap controllers take are bound in the scene's container.
class TapInputTest : private TapProject, public testsupport::EngineFixture {
 protected:
  TapInputTest() : TapProject(), EngineFixture(dir.str()) {
    runtime().types().RegisterComponent<TapCount>("TapCount").Method("Tap", &TapCount::Tap);
    Game::RegisterGameTypes(runtime().types());
    queries = std::make_unique<engine::Physics>(runtime());
    auto& camGo = scene().CreateObject("Camera");
    camGo.transform().setPosition({0, 0, -10});
    camera = &camGo.AddComponent<engine::Camera>();
    camera->farClipPlane = 1000;
    // Owned by the scene's container, so they outlive the scene's subscribers.
    auto& c = scene().container();
    bus = &c.BindOwned<Quenvar::SDK::ISignal>(std::make_unique<Quenvar::SDK::Signal>());
    c.BindInstance<engine::Camera>(*camera);
    input = &c.BindOwned<Quenvar::SDK::IInputSimple>(
        std::make_unique<Quenvar::SDK::InputSimple>(runtime().input()));
    auto& projector = c.Own(std::make_unique<engine::CameraProjector>(*camera));
    c.BindOwned<Quenvar::SDK::IScreenSpaceConversion>(
        std::make_unique<Quenvar::SDK::ScreenSpaceConversion>(projector));
    c.BindOwned<Quenvar::SDK::IVibration>(std::make_unique<Game::Vibration>());
    c.BindOwned<Quenvar::SDK::IAGizmo>(std::make_unique<Quenvar::SDK::AGizmoDummy>());
  }
  /// A unit box at (0, 0, z) on `layer`, with a handler that counts its taps
  /// when `handler`.
  TapCount& Box(float z, int layer = 8, bool handler = true) {
    auto& go = scene().CreateObject("box");
    go.setLayer(layer);
    go.transform().setPosition({0, 0, z});
    go.AddComponent<engine::BoxCollider>();
    auto& count = go.AddComponent<TapCount>();
    if (handler)
      go.AddComponent<Game::TouchableHandler>().onTouch.push_back(
          {engine::Handle<engine::GameObject>(go), "TapCount", "Tap"});
    return count;
  }
  std::unique_ptr<Game::InputController> Released() {
    return scene().container().Instantiate<Game::InputController>();
  }
  Game::TouchableInputController& Pressed() {
    return scene().container().InstantiateComponent<Game::TouchableInputController>(
        scene().CreateObject("taps"));
  }
  void Panel(UIPanelName name) { bus->GetDispatcher<UIPanelName>().Value(name); }
  /// One stroke in the middle of the screen: press, a move, release.
  void Tap(bool overUi = false) {
    engine::Vector2 middle{270, 480};
    input->Push({QvTouchPhase::Start, middle, overUi});
    input->Push({QvTouchPhase::Move, middle, overUi});
    input->Push({QvTouchPhase::End, middle, overUi});
  }

  std::unique_ptr<engine::Physics> queries;
  engine::Camera* camera = nullptr;
  Quenvar::SDK::Signal* bus = nullptr;
  Quenvar::SDK::InputSimple* input = nullptr;
};

}  // namespace

TEST_F(TapInputTest, AReleaseTouchesOnlyWhileTheBattlePanelShows) {
  TapCount& box = Box(10);
  auto controller = Released();
  struct Case {
    UIPanelName panel;
    int taps;
  } cases[] = {{UIPanelName::None, 0}, {UIPanelName::Main, 0},    {UIPanelName::Win, 0},
               {UIPanelName::Fail, 0}, {UIPanelName::Upgrade, 0}, {UIPanelName::Battle, 1}};
  for (const Case& c : cases) {
    box.taps = 0;
    Panel(c.panel);
    Tap();
    EXPECT_EQ(box.taps, c.taps) << static_cast<int>(c.panel);
  }
}

TEST_F(TapInputTest, APressTouchesWhateverPanelShows) {
  TapCount& box = Box(10);
  Pressed();
  Panel(UIPanelName::Main);
  Tap();
  EXPECT_EQ(box.taps, 1);
}

TEST_F(TapInputTest, AStrokeBegunOverTheInterfaceTouchesNothing) {
  TapCount& box = Box(10);
  auto controller = Released();
  Pressed();
  Panel(UIPanelName::Battle);
  Tap(true);
  EXPECT_EQ(box.taps, 0);
}

TEST_F(TapInputTest, BothControllersTouchOnceAtThePressAndOnceAtTheRelease) {
  TapCount& box = Box(10);
  auto controller = Released();
  Pressed();
  Panel(UIPanelName::Battle);
  input->Push({QvTouchPhase::Start, {270, 480}, false});
  EXPECT_EQ(box.taps, 1);
  input->Push({QvTouchPhase::Move, {270, 480}, false});
  EXPECT_EQ(box.taps, 1);
  input->Push({QvTouchPhase::End, {270, 480}, false});
  EXPECT_EQ(box.taps, 2);
}

TEST_F(TapInputTest, TheReleaseReaches120UnitsAndThePress320) {
  struct Case {
    float z;
    int releaseTaps, pressTaps;
  } cases[] = {{100, 1, 1}, {200, 0, 1}, {400, 0, 0}};
  for (const Case& c : cases) {
    TapCount& box = Box(c.z);
    Panel(UIPanelName::Battle);
    {
      auto controller = Released();
      Tap();
    }
    EXPECT_EQ(box.taps, c.releaseTaps) << c.z;
    box.taps = 0;
    auto& pressed = Pressed();
    Tap();
    EXPECT_EQ(box.taps, c.pressTaps) << c.z;
    engine::Destroy(pressed.gameObject());
    engine::Destroy(box.gameObject());
  }
}

TEST_F(TapInputTest, OnlyTheNearestTouchableLayerColliderCounts) {
  auto controller = Released();
  Panel(UIPanelName::Battle);
  TapCount& behind = Box(20);
  TapCount& otherLayer = Box(5, 0);
  Tap();
  EXPECT_EQ(otherLayer.taps, 0);
  EXPECT_EQ(behind.taps, 1) << "a collider on another layer does not stop the ray";

  Box(10, 8, false);  // touchable layer, no handler: hit, ignored, and it hides the one behind
  Tap();
  EXPECT_EQ(behind.taps, 1);
}

TEST_F(TapInputTest, ThePressControllerStopsWithItsObjectAndBothStopWithoutACamera) {
  TapCount& box = Box(10);
  auto& pressed = Pressed();
  engine::Destroy(pressed.gameObject());
  Tap();
  EXPECT_EQ(box.taps, 0);

  auto controller = Released();
  Pressed();
  Panel(UIPanelName::Battle);
  engine::Destroy(camera->gameObject());
  Tap();
  EXPECT_EQ(box.taps, 0);
  EXPECT_TRUE(logs.empty());
}

TEST(TapInputGameScene, TheGameBindsTheGizmoStubAndTouchesOnReleaseInBattle) {
  testsupport::TempDir dir;
  testsupport::StoreTutorialStep(dir.str(), ::Quenvar::Game::TutorialStep::Completed);
  engine::Application::setPersistentDataPath(dir.str());
  engine::Runtime::Options o;
  o.assetsRoot = build_settings::kAssetsDir;
  engine::Runtime rt(std::move(o));
  engine::Physics2D physics2d(rt);
  engine::Physics queries(rt);
  rt.types().RegisterComponent<TapCount>("TapCount").Method("Tap", &TapCount::Tap);
  Game::RegisterGameTypes(rt.types());
  engine::Scene& scene = rt.LoadSceneNow(1);
  auto& c = scene.container();
  EXPECT_NE(dynamic_cast<Quenvar::SDK::AGizmoDummy*>(&c.Resolve<Quenvar::SDK::IAGizmo>()), nullptr);

  auto& camera = c.Resolve<engine::Camera>();
  auto& go = scene.CreateObject("touchable");
  go.setLayer(rt.project().NameToLayer("Touchable"));
  engine::Vector3 at = camera.transform().position() + camera.transform().forward() * 30.f;
  go.transform().setPosition(at);
  go.AddComponent<engine::BoxCollider>();
  auto& count = go.AddComponent<TapCount>();
  go.AddComponent<Game::TouchableHandler>().onTouch.push_back(
      {engine::Handle<engine::GameObject>(go), "TapCount", "Tap"});
  engine::Vector3 screen = camera.WorldToScreenPoint(at);

  auto& input = c.Resolve<Quenvar::SDK::IInputSimple>();
  auto& panel = c.Resolve<Quenvar::SDK::ISignal>().GetDispatcher<UIPanelName>();
  EXPECT_NE(panel.Value(), UIPanelName::Battle);
  input.Push({QvTouchPhase::End, {screen.x, screen.y}, false});
  EXPECT_EQ(count.taps, 0);
  panel.Value(UIPanelName::Battle);
  input.Push({QvTouchPhase::End, {screen.x, screen.y}, false});
  EXPECT_EQ(count.taps, 1);
}
