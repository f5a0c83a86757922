#include "RenderFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/PostProcessProfile.h"

using namespace engine;
using rendertest::SameColor;

namespace {

class PostProcessProfileTest : public rendertest::RenderFixture {
 protected:
  /// A profile file whose vignette record is `vignette` ("" for none).
  std::shared_ptr<PostProcessProfile> LoadProfile(const std::string& vignette) {
    std::string body = vignette.empty() ? "" : R"(, "vignette": )" + vignette;
    assetsDir.Write("fx/profile.json", R"({"type": "PostProcessProfile")" + body + "}");
    return runtime().assets().Load<PostProcessProfile>("fx/profile.json");
  }
};

TEST_F(PostProcessProfileTest, LoadsTheVignetteOnlyWhenTheFileHasOne) {
  auto with = LoadProfile(R"({"intensity": 0.4, "color": "#FF0000"})");
  ASSERT_TRUE(with->vignette.has_value());
  EXPECT_FLOAT_EQ(with->vignette->intensity, 0.4f);
  EXPECT_TRUE(SameColor(with->vignette->color, {1, 0, 0, 1}));

  assetsDir.Write("fx/none.json", R"({"type": "PostProcessProfile"})");
  EXPECT_FALSE(runtime().assets().Load<PostProcessProfile>("fx/none.json")->vignette.has_value());
}

TEST(VignetteStrength, DarkensTheEdgesMostInTheCorners) {
  Vignette v;
  v.intensity = 0.8f;
  EXPECT_FLOAT_EQ(VignetteStrength(v, 0.5f, 0.5f), 0);
  EXPECT_FLOAT_EQ(VignetteStrength(v, 0, 0), 0.8f);
  EXPECT_FLOAT_EQ(VignetteStrength(v, 1, 1), 0.8f);
  float edge = VignetteStrength(v, 0, 0.5f);
  EXPECT_GT(edge, 0.f);
  EXPECT_LT(edge, 0.8f);
  EXPECT_FLOAT_EQ(VignetteStrength(v, 1, 0.5f), edge);
  v.intensity = 3;  // clamped
  EXPECT_FLOAT_EQ(VignetteStrength(v, 0, 0), 1);
  v.color.a = 0.5f;
  EXPECT_FLOAT_EQ(VignetteStrength(v, 0, 0), 0.5f);
}

TEST_F(PostProcessProfileTest, TheMainCameraVignetteDarkensTheCornersOnly) {
  auto profile = LoadProfile(R"({"intensity": 1, "color": "#000000"})");
  camera->postProcessProfile = AssetRef<PostProcessProfile>(profile, "fx/profile.json");
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(270, 480), kBackground));
  EXPECT_LT(Pixel(0, 0).b, 0.1f);
  EXPECT_LT(Pixel(539, 959).b, 0.1f);
  float edge = Pixel(0, 480).b;
  EXPECT_GT(edge, 0.1f);
  EXPECT_LT(edge, 0.9f);

  // A change of the loaded values shows in the next frame; 0 draws nothing.
  profile->vignette->intensity = 0;
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(0, 0), kBackground));
}

TEST_F(PostProcessProfileTest, TheOverlaysDrawOverTheVignette) {
  auto profile = LoadProfile(R"({"intensity": 1, "color": "#000000"})");
  camera->postProcessProfile = AssetRef<PostProcessProfile>(profile, "fx/profile.json");
  auto overlay = target->AddOverlay([](Canvas2D& c) { c.FillRect({{0, 0}, {10, 10}}, {1, 0, 0, 1}); });
  Frames(1);
  EXPECT_TRUE(SameColor(Pixel(2, 2), {1, 0, 0, 1}));
  overlay.Dispose();
}

}  // namespace
