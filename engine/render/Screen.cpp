/*
 * Checks and stores the render target's size, from which the orientation and, unless one was set,
 * the safe area are worked out at each call.
 */
#include "engine/render/Screen.h"

#include <string>

#include "engine/Exceptions.h"

namespace engine {

void Screen::SetSize(int width, int height) {
  // Tested before either field is written, so a throw leaves the old size whole.
  if (width <= 0 || height <= 0)
    throw ArgumentOutOfRangeException("screen size " + std::to_string(width) + " x " +
                                      std::to_string(height) + " is not positive");
  width_ = width;
  height_ = height;
}

ScreenRect Screen::safeArea() {
  if (safeArea_) return *safeArea_;
  return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

ScreenOrientation Screen::orientation() {
  return height_ >= width_ ? ScreenOrientation::Portrait : ScreenOrientation::LandscapeLeft;
}

}  // namespace engine
