#pragma once

namespace engine {

/// Size in pixels of the current render target (the window, or the
/// offscreen surface in headless runs). The render system sets it when it
/// is created; 540 x 960 until then.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  /// Called by the render system for its target; sizes must be positive.
  static void SetSize(int width, int height);

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
};

}  // namespace engine
