/*
 * Checks ScreenSpaceConversion against a small pinhole camera whose projection can be worked out
 * by hand. A world point is projected to the screen, then moved to the near plane and projected
 * again, and both must land on the same pixel.
 */
#include <gtest/gtest.h>

#include "engine/input/IScreenProjector.h"
#include "kit/input/ScreenSpaceConversion.h"

namespace {

/// A pinhole camera at the origin looking along +z, focal length in pixels.
class Pinhole final : public engine::IScreenProjector {
 public:
  // Dividing by depth means w.z must not be zero. The depth is kept as z, which lets
  // ScreenToWorldPoint undo the projection.
  engine::Vector3 WorldToScreenPoint(engine::Vector3 w) const override {
    return {kFocal * w.x / w.z + kCx, kFocal * w.y / w.z + kCy, w.z};
  }
  engine::Vector3 ScreenToWorldPoint(engine::Vector3 s) const override {
    return {(s.x - kCx) * s.z / kFocal, (s.y - kCy) * s.z / kFocal, s.z};
  }
  float nearClipPlane() const override { return 0.3f; }

  static constexpr float kFocal = 500, kCx = 270, kCy = 480;
};

TEST(ScreenSpaceConversion, NearPlanePointShowsWhereTheWorldPointShows) {
  Pinhole camera;
  Quenvar::SDK::ScreenSpaceConversion conversion(camera);
  const engine::Vector3 world{2, -3, 40};

  engine::Vector2 screen = conversion.WorldSpaceToScreenSpace(world);
  EXPECT_FLOAT_EQ(screen.x, 270 + 500 * 2 / 40.f);
  EXPECT_FLOAT_EQ(screen.y, 480 - 500 * 3 / 40.f);

  engine::Vector3 onNear = conversion.ScreenSpaceToWorldSpace(screen);
  EXPECT_FLOAT_EQ(onNear.z, 0.3f);

  // World (2, -3, 40) shows at pixel (295, 442.5); at depth 0.3 that pixel is world x = 25 * 0.3 /
  // 500 = 0.015.
  engine::Vector3 near = conversion.WorldSpaceToScreenNearPlan(world);
  EXPECT_FLOAT_EQ(near.z, 0.3f);
  engine::Vector2 again = conversion.WorldSpaceToScreenSpace(near);
  EXPECT_NEAR(again.x, screen.x, 1e-3);
  EXPECT_NEAR(again.y, screen.y, 1e-3);
}

}  // namespace
