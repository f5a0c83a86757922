#pragma once
#include <optional>

namespace engine {

/// Which way up the screen is held.
enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  /// The platform turns the picture with the device; what the orientation
  /// query of a screen never answers, so it serves as a "not yet seen" value.
  AutoRotation = 5,
};

/// A rectangle of screen pixels, (0, 0) at the bottom left.
struct ScreenRect {
  float x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

/// Size in pixels of the current render target (the window, or the
/// offscreen surface in headless runs). The render system sets it when it
/// is created; 540 x 960 until then.
class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  /// Called by the render system for its target; sizes must be positive.
  static void SetSize(int width, int height);

  /// The part of the screen free of cut-outs and system bars, as the
  /// platform reports it: the whole screen unless `SetSafeArea` said
  /// otherwise (a desktop window has no cut-outs).
  static ScreenRect safeArea();
  /// What the platform reports; kept across size changes until reset.
  static void SetSafeArea(ScreenRect area) { safeArea_ = area; }
  /// Back to the whole screen.
  static void ResetSafeArea() { safeArea_.reset(); }

  /// Portrait while the target is at least as tall as wide, else
  /// LandscapeLeft: a desktop window never turns, only its shape tells.
  static ScreenOrientation orientation();

 private:
  static inline int width_ = 540;
  static inline int height_ = 960;
  static inline std::optional<ScreenRect> safeArea_;
};

}  // namespace engine
