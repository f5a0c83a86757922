/*
 * Checks that the safe area follows the screen size until one is set, and that orientation follows
 * the size; Screen's state is static, so the test finishes by putting 540 x 960 back.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"

using namespace engine;

TEST(ScreenTest, SafeAreaIsTheWholeScreenUntilThePlatformReportsOne) {
  Screen::SetSize(540, 960);
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 540, 960}));
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::SetSafeArea({0, 40, 540, 880});
  Screen::SetSize(960, 540);
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 40, 540, 880}));  // kept across a size change
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  Screen::ResetSafeArea();
  EXPECT_EQ(Screen::safeArea(), (ScreenRect{0, 0, 960, 540}));
  Screen::SetSize(540, 960);
}
