/*
 * Loads one scene holding the capture components from JSON and checks the whole path from file to
 * behaviour. A temporary project supplies the scene, the settings and the post-process profile,
 * and a scene start hook binds the services the components need. The scene then runs for some
 * frames while a recorder on the signal bus notes the panel names it receives. Later steps push a
 * key and call component methods through the type registry, and the results are read from the same
 * recorder and the same settings object.
 */
#include <gmock/gmock.h>

#include <memory>

#include "core/signal/Signal.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/loop/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiTypes.h"
#include "kit/KitTypes.h"
#include "kit/input/InputSimple.h"
#include "services/ServicesTypes.h"
#include "services/capture/AdFinger.h"
#include "services/capture/AdRecEntries.h"
#include "services/capture/AdRecHelpBrain.h"
#include "services/capture/AdRecVignette.h"
#include "services/capture/AdSettings.h"
#include "support/Recorder.h"
#include "support/TempDir.h"

namespace {

using Quenvar::IDS::UIPanelName;
namespace finger = Quenvar::Sdk::AdTools::Finger;

// The trigger strings tie these objects together: "intro" and "win" are sent by the Director or
// the Button and matched against the commands of Panels, so a changed spelling on one side breaks
// the chain. The layerMask of 4294967295 is 2^32 - 1, which fits an unsigned 32-bit field but not
// a signed one.
const char* kScene = R"({"objects": [
  {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Director", "components": [{"type": "AdRecHelpBrain", "delayStart": 0.1, "startCommands": ["intro"],
    "keyCommands": [{"KeyCode": 23, "trigger": "win"}]}]},
  {"name": "Panels", "components": [{"type": "AdRecOpenPanel", "commands": [
    {"trigger": "intro", "panelName": 10}, {"trigger": "win", "panelName": 1}]}]},
  {"name": "Button", "components": [{"type": "AdRecBroadcastTrigger", "triggerKey": "intro"},
    {"type": "AdSettingSwitch", "settings": "rec/settings.json"}]},
  {"name": "Badge", "components": [{"type": "AdModeVisibility", "delaySec": 0.1}]},
  {"name": "Vignette", "components": [{"type": "AdRecVignette", "intensity": 0.7, "color": "#102030",
    "profile": "rec/profile.json", "scaleFunction": 4}]},
  {"name": "Overlay", "components": [{"type": "AdFinger", "finger": "Overlay/Finger", "shadow": "Overlay/Shadow",
    "animationDuration": 0.3, "syncSpeed": 8, "projectionMode": 1}],
   "children": [{"name": "Finger", "components": [{"type": "Image"}]},
                {"name": "Shadow", "position": [0, -5, 0], "components": [{"type": "Image"}]}]},
  {"name": "Hand", "components": [{"type": "AdFinger3D", "tr": "Hand", "layerMask": 4294967295,
    "triggerPress": "P", "offsetPress": [0, 0, 1], "tweenDuration": 0.2}]},
  {"name": "Recorder", "components": [{"type": "OnRecorderActive"}, {"type": "KeyActionObjectVisibility"},
    {"type": "AdTimeScale", "timeScale": 1}]}
]})";

TEST(RecordingSceneTest, ARecordingSceneLoadsInjectsAndPlaysItsStartTriggers) {
  testsupport::TempDir dir;
  dir.Write("project.json", R"({"scenes": ["scenes/rec.json"], "layers": {"Default": 0}})");
  dir.Write("scenes/rec.json", kScene);
  dir.Write("rec/settings.json", R"({"type": "AdSettings", "adMode": false})");
  dir.Write("rec/profile.json", R"({"type": "PostProcessProfile", "vignette": {"intensity": 0.3}})");
  Quenvar::SDK::Signal bus;
  // Listens before the scene is loaded, so panel changes made during loading are in the list as
  // well.
  testsupport::Recorder<UIPanelName> panels(bus.GetObservable<UIPanelName>());
  engine::Runtime::Options o;
  o.assetsRoot = dir.str();
  engine::Runtime rt(std::move(o));
  Quenvar::SDK::InputSimple touches(rt.input());
  // Registration comes before the first load, because the "type" names in the scene and in the
  // asset files are resolved through this registry.
  engine::RegisterEngineTypes(rt.types());
  engine::ui::RegisterUiTypes(rt.types());
  Quenvar::SDK::RegisterKitTypes(rt.types());
  Quenvar::SDK::RegisterServicesTypes(rt.types());
  // The scene's AdSettingSwitch names the same path. The last check relies on the switch and this
  // pointer sharing one object.
  auto settings = rt.assets().Load<Quenvar::SDK::AdSettings>("rec/settings.json");
  // The hook captures locals by reference, so they must outlive the load. It can look up the
  // camera because the scene's objects already exist when it runs.
  rt.AddSceneStartHook([&](engine::Scene& s) {
    auto& c = s.container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Quenvar::SDK::IInputSimple>(touches);
    c.BindInstance(*settings);
    c.BindInstance(*s.Find("Camera")->GetComponent<engine::Camera>());
  });
  engine::Scene& scene = rt.LoadSceneNow(0);

  auto& vignette = *scene.Find("Vignette")->GetComponent<Quenvar::SDK::AdRecVignette>();
  ASSERT_NE(vignette.vignette, nullptr);
  EXPECT_EQ(vignette.vignette->intensity, 0);  // reset at creation
  EXPECT_EQ(vignette.scaleFunction, Quenvar::SDK::UITweenScaleFunction::QuadraticEaseIn);
  auto& hand = *scene.Find("Hand")->GetComponent<finger::AdFinger3D>();
  EXPECT_EQ(hand.layerMask, 0xffffffffu);
  EXPECT_EQ(hand.offsetPress, engine::Vector3(0, 0, 1));
  EXPECT_EQ(scene.Find("Overlay")->GetComponent<finger::AdFinger>()->projectionMode,
            finger::AdFinger::UIProjectionMode::Camera);

  // At 60 frames a second ten frames last about 0.17 s, enough for both the Director's start delay
  // and the Badge's delay of 0.1 s to end.
  rt.RunFrames(10);
  EXPECT_THAT(panels.values, testing::ElementsAre(UIPanelName::None, UIPanelName::Main));
  EXPECT_FALSE(scene.Find("Badge")->activeSelf());  // adMode off: defaultModeVisible

  rt.input().PushKey(engine::Key::W, true);
  rt.RunFrames(1);
  EXPECT_EQ(panels.values.back(), UIPanelName::Win);

  // Editor events reach the button methods by name.
  engine::Component& button = *scene.Find("Button")->GetComponent<Quenvar::Sdk::AdRecBroadcastTrigger>();
  // Calls the method through its registered name, as scene data would. No frame runs before the
  // check, so the trigger has to reach the panel list within the call.
  rt.types().FindComponent("AdRecBroadcastTrigger")->methods.at("Run")(button);
  EXPECT_EQ(panels.values.back(), UIPanelName::Main);
  engine::Component& sw = *scene.Find("Button")->GetComponent<Quenvar::SDK::AdSettingSwitch>();
  rt.types().FindComponent("AdSettingSwitch")->methods.at("AdMode")(sw);
  // The file set adMode to false, so a true value here can only come from the switch.
  EXPECT_TRUE(settings->AdMode());
}

}  // namespace
