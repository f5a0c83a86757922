#include "engine/render/Camera.h"

#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class CameraTest : public testsupport::EngineFixture {
 protected:
  CameraTest() { Screen::SetSize(540, 960); }

  /// A tilted perspective camera on the -z side looking down at the ground.
  Camera& TiltedCamera() {
    GameObject& go = scene().CreateObject("Cam");
    go.setTag("MainCamera");
    go.transform().setPosition({2, -8, -12});
    go.transform().setRotation(math::LookRotation(Vector3(0, 4, 12), Vector3(0, 0, -1)));
    return go.AddComponent<Camera>();
  }
};

void ExpectNear(Vector3 a, Vector3 b, float tol) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(CameraTest, KnownPerspectiveProjection) {
  GameObject& go = scene().CreateObject("Cam");
  go.transform().setPosition({0, 0, -10});
  Camera& cam = go.AddComponent<Camera>();
  cam.fieldOfView = 90.f;  // half height at distance d is d
  // With a 90 degree view, a point at height 10 and distance 10 is at the top edge.
  struct Case {
    Vector3 world;
    Vector3 screen;
  } cases[] = {
      {{0, 0, 0}, {270, 480, 10}},
      {{0, 10, 0}, {270, 960, 10}},
      {{0, -5, 0}, {270, 240, 10}},
      {{10 * 540.f / 960.f, 0, 0}, {540, 480, 10}},
      {{0, 10, 10}, {270, 720, 20}},
  };
  for (const Case& c : cases) ExpectNear(cam.WorldToScreenPoint(c.world), c.screen, 1e-3f);
}

TEST_F(CameraTest, KnownOrthographicProjection) {
  GameObject& go = scene().CreateObject("Cam");
  go.transform().setPosition({1, 1, -10});
  Camera& cam = go.AddComponent<Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 4.f;
  ExpectNear(cam.WorldToScreenPoint({1, 5, 0}), {270, 960, 10}, 1e-3f);
  ExpectNear(cam.WorldToScreenPoint({1, -3, 30}), {270, 0, 40}, 1e-3f);
  Ray r = cam.ScreenPointToRay(Vector2(0, 0));
  ExpectNear(r.direction, {0, 0, 1}, 1e-5f);
}

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
  for (bool ortho : {false, true}) {
    Camera& cam = TiltedCamera();
    cam.orthographic = ortho;
    Vector3 worlds[] = {{0, 0, 0}, {3, 5, 0}, {-4, 12, 0}, {1, 2, -3}, {0, 20, 4}};
    for (Vector3 w : worlds) {
      Vector3 s = cam.WorldToScreenPoint(w);
      ExpectNear(cam.ScreenToWorldPoint(s), w, 1e-3f);
      Vector3 vp = cam.WorldToViewportPoint(w);
      ExpectNear(cam.ViewportToWorldPoint(vp), w, 1e-3f);
    }
    Vector3 screens[] = {{0, 0, 1}, {540, 960, 5}, {100, 700, 0.3f}, {270, 480, 30}};
    for (Vector3 s : screens) ExpectNear(cam.WorldToScreenPoint(cam.ScreenToWorldPoint(s)), s, 2e-2f);
    Destroy(cam.gameObject());
  }
}

TEST_F(CameraTest, RayThroughScreenCentreHitsTheGroundPointUnderIt) {
  Camera& cam = TiltedCamera();
  Ray ray = cam.ScreenPointToRay(Vector2(270, 480));
  EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
  ExpectNear(ray.origin, cam.ScreenToWorldPoint({270, 480, cam.nearClipPlane}), 1e-4f);
  ASSERT_GT(ray.direction.z, 0.f);
  Vector3 hit = ray.GetPoint(-ray.origin.z / ray.direction.z);
  // The camera looks at (2, -4, 0); the screen centre shows that point.
  ExpectNear(hit, {2, -4, 0}, 1e-3f);
  Vector3 s = cam.WorldToScreenPoint(hit);
  EXPECT_NEAR(s.x, 270, 1e-2f);
  EXPECT_NEAR(s.y, 480, 1e-2f);
  // An off-centre pixel: its ray meets the ground at a point that projects back to it.
  Ray off = cam.ScreenPointToRay(Vector2(50, 900));
  Vector3 g = off.GetPoint(-off.origin.z / off.direction.z);
  Vector3 back = cam.WorldToScreenPoint(g);
  EXPECT_NEAR(back.x, 50, 1e-2f);
  EXPECT_NEAR(back.y, 900, 1e-2f);
}

TEST_F(CameraTest, MainPrefersTheTaggedEnabledCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& plain = scene().CreateObject("A").AddComponent<Camera>();
  EXPECT_EQ(Camera::main(), &plain);
  Camera& tagged = TiltedCamera();
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.setEnabled(false);
  EXPECT_EQ(Camera::main(), &plain);
  plain.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  tagged.setEnabled(true);
  Destroy(tagged.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
