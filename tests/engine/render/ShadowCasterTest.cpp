/*
 * Renders shadow casters over a flat ground and compares the ground's colour with its unshadowed
 * grey. The fixture slants the camera so that depth grows with y, which lets one picture hold a
 * shadow on either side of the shadow distance. Tests place casters, run a frame with Frames, then
 * read ground points through At, which maps a world point to its pixel.
 */
#include "RenderFixture.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/render/ShadowCaster.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using rendertest::SameColor;

namespace {

constexpr Color kGround{0.8f, 0.8f, 0.8f, 1};

class ShadowCasterTest : public rendertest::RenderFixture {
 protected:
  ShadowCasterTest() {
    // Looking down the ground at a slant: points farther up y are deeper.
    camera->transform().setPosition({0, -10, -8});
    // From (0, -10, -8), the direction (0, 6, 8) meets the ground plane z = 0 at (0, -4, 0), so
    // the sampled points lie ahead of the camera.
    camera->transform().setRotation(math::LookRotation(Vector3(0, 6, 8), {0, 0, -1}));
    GameObject& ground = scene().CreateObject("Ground");
    ground.transform().setPosition({0, 4, 0});
    auto& g = ground.AddComponent<SpriteRenderer>();
    g.size = {40, 40};
    g.color = kGround;
  }

  ShadowCaster& Caster(Vector3 at) {
    GameObject& go = scene().CreateObject("Insect");
    go.transform().setPosition(at);
    auto& s = go.AddComponent<ShadowCaster>();
    s.size = {1.5f, 1.5f};
    s.offset = {0, 0};
    return s;
  }

  Color At(Vector3 p) {
    Vector3 s = camera->WorldToScreenPoint(p);
    return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  float DepthOf(Vector3 p) { return camera->WorldToScreenPoint(p).z; }

  RenderPipelineSettings settings;
};

TEST_F(ShadowCasterTest, ShadowIsDrawnWithinTheShadowDistanceAndNotBeyondIt) {
  const Vector3 nearPoint{-2, -2, -0.5f}, farPoint{2, 8, -0.5f};
  Caster(nearPoint);
  Caster(farPoint);
  const Vector3 nearGround{nearPoint.x, nearPoint.y, 0}, farGround{farPoint.x, farPoint.y, 0};
  // With more than 2 between the depths, the midpoint used as the limit below is over 1 away from
  // both, so neither ground point sits near the cut-off.
  ASSERT_LT(DepthOf(nearGround) + 2, DepthOf(farGround));

  settings.shadowDistance = (DepthOf(nearGround) + DepthOf(farGround)) * 0.5f;
  Frames(1);
  Color underNear = At(nearGround);
  EXPECT_LT(underNear.r, kGround.r - 0.15f) << "a shadow darkens the ground inside the distance";
  EXPECT_TRUE(SameColor(At(farGround), kGround)) << "no shadow beyond the distance";

  // The distance set at run time is what the next frame draws with.
  settings.shadowDistance = DepthOf(farGround) + 1;
  Frames(1);
  EXPECT_LT(At(farGround).r, kGround.r - 0.15f);
  settings.shadowDistance = DepthOf(nearGround) - 1;
  Frames(1);
  EXPECT_TRUE(SameColor(At(nearGround), kGround));
}

TEST_F(ShadowCasterTest, ShadowIsSoftDarkestInTheMiddleAndGoneOutsideItsSize) {
  ShadowCaster& s = Caster({0, 0, -1});
  s.offset = {0.5f, 0};
  Frames(1);
  // A size of 1.5 reaches 0.75 from the centre, which the offset moves to x = 0.5. So x = 1.1 is
  // in the soft rim and x = 1.4 is outside. The point x = -0.5 is 1 away from the shadow's centre
  // but 0.5 from the caster, so it would darken if the offset were ignored.
  const float middle = At({0.5f, 0, 0}).r, edge = At({0.5f + 0.6f, 0, 0}).r;
  EXPECT_NEAR(middle, kGround.r * (1 - s.color.a), 0.02f);
  EXPECT_GT(edge, middle + 0.02f);
  EXPECT_LT(edge, kGround.r - 0.005f);
  EXPECT_TRUE(SameColor(At({0.5f + 0.9f, 0, 0}), kGround));
  EXPECT_TRUE(SameColor(At({-0.5f, 0, 0}), kGround)) << "the offset moves the whole shadow";
}

TEST_F(ShadowCasterTest, RibbonShadowFollowsTheMeshBand) {
  GameObject& go = scene().CreateObject("Wall");
  Mesh& mesh = go.AddComponent<MeshFilter>().mesh();
  // Pairs across a band 1 wide along x, from x = -3 to 3 at y = 0.
  mesh.SetVertices({{-3, -0.5f, 0}, {-3, 0.5f, 0}, {0, -0.5f, 0}, {0, 0.5f, 0}, {3, -0.5f, 0}, {3, 0.5f, 0}});
  auto& s = go.AddComponent<ShadowCaster>();
  s.shape = ShadowShape::Ribbon;
  s.offset = {0, 0};
  Frames(1);
  // The band reaches 0.5 either side of y = 0 and ends at x = 3, so (0, 0.9) and (4, 0) below miss
  // it.
  EXPECT_NEAR(At({-2, 0, 0}).r, kGround.r * (1 - s.color.a), 0.02f);
  EXPECT_NEAR(At({2, 0, 0}).r, kGround.r * (1 - s.color.a), 0.02f);
  EXPECT_TRUE(SameColor(At({0, 0.9f, 0}), kGround));
  EXPECT_TRUE(SameColor(At({4, 0, 0}), kGround));
}

}  // namespace
