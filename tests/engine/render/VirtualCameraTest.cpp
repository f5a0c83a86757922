#include "engine/render/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// Moves its object in LateUpdate, as a rig driver does.
class LateMover : public Component {
 public:
  Vector3 to{0, 0, 0};
  void LateUpdate() override { transform().setPosition(to); }
};

}  // namespace

class VirtualCameraTest : public testsupport::EngineFixture {};

TEST_F(VirtualCameraTest, StandsAtTheTargetPlusTheOffsetAfterTheFramesLateUpdates) {
  GameObject& rig = scene().CreateObject("rig");
  GameObject& cam = scene().CreateObject("cam");
  cam.transform().setRotation(math::Euler({30, 0, 0}));
  auto& vcam = cam.AddComponent<VirtualCamera>();
  auto& body = cam.AddComponent<CameraFollow>();
  // Added after the camera: its LateUpdate runs later in the frame, yet the camera sees its move.
  auto& mover = rig.AddComponent<LateMover>();
  vcam.follow = &rig.transform();
  body.followOffset = {0, -5, -10};
  mover.to = {1, 2, 0};
  Frames(1);
  EXPECT_EQ(cam.transform().position(), Vector3(1, -3, -10));
  EXPECT_EQ(vcam.GetFollow(), &body);
  body.followOffset = {0, 0, -20};
  Frames(1);
  EXPECT_EQ(cam.transform().position(), Vector3(1, 2, -20));
  EXPECT_NEAR(std::abs(glm::dot(cam.transform().rotation(), math::Euler({30, 0, 0}))), 1.f, 1e-6f);

  vcam.setEnabled(false);
  mover.to = {9, 9, 0};
  Frames(1);
  EXPECT_EQ(cam.transform().position(), Vector3(1, 2, -20));
  vcam.setEnabled(true);
  vcam.follow = nullptr;
  Frames(1);
  EXPECT_EQ(cam.transform().position(), Vector3(1, 2, -20));  // no target: left where it is
}
