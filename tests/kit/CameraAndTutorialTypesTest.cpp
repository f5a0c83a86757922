#include <gtest/gtest.h>

#include <memory>

#include "core/signal/Signal.h"
#include "core/storage/MemoryDocumentDB.h"
#include "engine/loop/Runtime.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/vcam/FollowZoom.h"
#include "engine/vcam/ImpulseSource.h"
#include "engine/vcam/VirtualCamera.h"
#include "kit/KitTypes.h"
#include "kit/effects/CameraTargetPanMovement.h"
#include "kit/effects/CameraVirtualShake.h"
#include "kit/effects/CameraVirtualShakeEntry.h"
#include "kit/effects/VCameraZoom.h"
#include "kit/input/TouchEvent.h"
#include "kit/ui/tutorial/ArrowLookRenderer.h"
#include "kit/ui/tutorial/ArrowState.h"
#include "kit/ui/tutorial/ArrowTargetRenderer.h"
#include "kit/ui/tutorial/TutoFinger.h"
#include "kit/ui/tutorial/TutorialActiveSelf.h"
#include "support/TempDir.h"

namespace {

namespace vcam = ::Quenvar::Sdk::VCamera;
namespace arrow = ::Quenvar::Sdk::Tutorial::ArrowTutorial;

const char* kScene = R"({"objects": [
  {"name": "Target", "position": [1, 2, 0], "components": [
    {"type": "CameraTargetPanMovement", "height": -4, "sensibility": [0.5, 0.25], "bound": [3, 3]}]},
  {"name": "Rig", "components": [
    {"type": "VirtualCamera", "follow": "Target", "followOffset": [0, -6, -12]},
    {"type": "ImpulseSource", "velocity": [1, 0, 0], "duration": 0.5, "frequency": 3},
    {"type": "FollowZoom", "width": 8, "minFOV": 10, "maxFOV": 50},
    {"type": "VCameraZoom", "profile": "camera/zoom.json"},
    {"type": "CameraVirtualShakeEntry"}]},
  {"name": "Finger", "components": [{"type": "TutoFinger", "syncSpeed": 9}]},
  {"name": "Hint", "components": [{"type": "TutorialActiveSelf", "activeStates": [0, 999]}]},
  {"name": "Arrows", "components": [
    {"type": "MeshRenderer"}, {"type": "ArrowLookRenderer"}, {"type": "ArrowTargetRenderer"}]}
]})";

const char* kProfile = R"({"type": "CameraZoomProfile", "startFollowOffset": [0, -6, -12],
  "endFollowOffset": [0, -9, -18], "minRefVal": 1, "maxRefVal": 5, "smooth": 2})";

TEST(CameraAndTutorialTypesTest, SceneFilesSetEveryEditorField) {
  testsupport::TempDir dir;
  dir.Write("project.json", R"({"scenes": ["scenes/main.json"], "layers": {"Default": 0}})");
  dir.Write("scenes/main.json", kScene);
  dir.Write("camera/zoom.json", kProfile);
  // The services outlive the runtime, as the scene's services outlive its objects.
  Quenvar::SDK::Signal bus;
  Quenvar::SDK::TouchEvent touch(nullptr, 25);
  Quenvar::Sdk::CameraVirtualShake shake;
  Quenvar::SDK::Quenvar::SDK::Storage::MemoryDocumentDB store;
  Quenvar::SDK::TutorialStateMachine machine(store);
  arrow::ArrowState arrows;
  engine::Runtime::Options o;
  o.assetsRoot = dir.str();
  engine::Runtime rt(std::move(o));
  engine::RegisterEngineTypes(rt.types());
  Quenvar::SDK::RegisterKitTypes(rt.types());
  rt.AddSceneStartHook([&](engine::Scene& s) {
    auto& c = s.container();
    c.BindInstance<Quenvar::SDK::ISignal>(bus);
    c.BindInstance<Quenvar::SDK::ITouchEvent>(touch);
    c.BindInstance<Quenvar::Sdk::ICameraVirtualShake>(shake);
    c.BindInstance(machine);
    c.BindInstance<arrow::IArrowState>(arrows);
  });
  engine::Scene& scene = rt.LoadSceneNow(0);

  auto& pan = *scene.Find("Target")->GetComponent<Quenvar::SDK::CameraTargetPanMovement>();
  EXPECT_FLOAT_EQ(pan.height, -4);
  EXPECT_EQ(pan.sensibility, engine::Vector2(0.5f, 0.25f));
  EXPECT_EQ(pan.bound, engine::Vector2(3, 3));
  EXPECT_EQ(bus.GetDispatcher<engine::Handle<Quenvar::SDK::CameraTargetPanMovement>>().Value().get(), &pan);

  engine::GameObject& rig = *scene.Find("Rig");
  auto& vc = *rig.GetComponent<engine::VirtualCamera>();
  EXPECT_EQ(vc.follow.get(), &scene.Find("Target")->transform());
  EXPECT_EQ(vc.followOffset, engine::Vector3(0, -6, -12));
  auto& impulse = *rig.GetComponent<engine::ImpulseSource>();
  EXPECT_EQ(impulse.velocity, engine::Vector3(1, 0, 0));
  EXPECT_FLOAT_EQ(impulse.duration, 0.5f);
  EXPECT_FLOAT_EQ(impulse.frequency, 3);
  auto& zoom = *rig.GetComponent<engine::FollowZoom>();
  EXPECT_FLOAT_EQ(zoom.width, 8);
  EXPECT_FLOAT_EQ(zoom.minFOV, 10);
  EXPECT_FLOAT_EQ(zoom.maxFOV, 50);
  auto& profile = *rig.GetComponent<vcam::VCameraZoom>()->profile;
  EXPECT_EQ(profile.endFollowOffset, engine::Vector3(0, -9, -18));
  EXPECT_FLOAT_EQ(profile.minRefVal, 1);
  EXPECT_FLOAT_EQ(profile.maxRefVal, 5);
  EXPECT_FLOAT_EQ(profile.smooth, 2);

  EXPECT_FLOAT_EQ(scene.Find("Finger")->GetComponent<Quenvar::SDK::TutoFinger>()->syncSpeed, 9);
  auto& hint = *scene.Find("Hint")->GetComponent<Quenvar::SDK::TutorialActiveSelf>();
  EXPECT_EQ(hint.activeStates, (std::vector<Quenvar::SDK::TutorialState>{
                                   Quenvar::SDK::TutorialState::ready, Quenvar::SDK::TutorialState::Finish}));
  EXPECT_TRUE(hint.gameObject().activeSelf());
  EXPECT_FALSE(scene.Find("Arrows")->GetComponent<engine::MeshRenderer>()->enabled());
}

}  // namespace
