#pragma once
#include "engine/math/Math.h"

namespace engine {

/// A rectangle of a window's drawing pixels, from its top-left corner.
struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

/// The largest rectangle of aspect `aspectWidth` : `aspectHeight` centred in
/// an output of `outputWidth` × `outputHeight` pixels; what is left over are
/// the bars. Never empty for a non-empty output.
PixelRect FitAspect(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight);

/// The size a window opens at: `preferred` when it fits `usable`, else the
/// largest size of the same aspect that does.
Vector2Int FitWindowSize(Vector2Int preferred, Vector2Int usable);

/// A point of a window (window units, y down from the top-left corner) as a
/// screen point of the drawing `area` (pixels, (0, 0) at the area's bottom
/// left, y up). The window's drawing output may have more pixels than the
/// window has units (high-density displays). Points over the bars map
/// outside [0, area size).
Vector2 WindowToScreenPoint(Vector2 windowPoint, Vector2Int windowSize, Vector2Int outputSize,
                            const PixelRect& area);

}  // namespace engine
