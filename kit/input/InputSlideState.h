#pragma once

namespace Quenvar::SDK {

/// One sample of the horizontal-slide reading of a gesture.
struct InputSlideState {
  /// Horizontal offset of the finger from the press point, in pixels.
  float XPosition = 0;
  bool IsRelease = false;
  /// Horizontal change since the previous sample, in pixels.
  float DeltaX = 0;

  /// {x, false, delta}.
  static InputSlideState PressPosition(float x, float delta) { return {x, false, delta}; }
  /// {x, true, delta}.
  static InputSlideState ReleasePosition(float x, float delta) { return {x, true, delta}; }
  friend bool operator==(const InputSlideState&, const InputSlideState&) = default;
};

}  // namespace Quenvar::SDK
