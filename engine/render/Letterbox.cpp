/*
 * Fits a fixed aspect ratio into an output or a usable window area, and maps window points into
 * the fitted rectangle. The sizes are worked out in whole numbers, rounding down.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace engine {

PixelRect FitAspect(int outputWidth, int outputHeight, int aspectWidth, int aspectHeight) {
  if (outputWidth <= 0 || outputHeight <= 0 || aspectWidth <= 0 || aspectHeight <= 0)
    return {0, 0, std::max(outputWidth, 0), std::max(outputHeight, 0)};
  // Integer cross products, so 540 x 960 in a 540 x 960 output is exact.
  const std::int64_t byHeight = static_cast<std::int64_t>(outputHeight) * aspectWidth / aspectHeight;
  int w = outputWidth, h = outputHeight;
  // For 9 : 16 in 1920 x 1080, byHeight is 607, so the height is kept and x becomes 656. For 16 :
  // 9 in 1000 x 1000 it is 1777, too wide, so the height drops to 562.
  if (byHeight <= outputWidth)
    w = std::max<int>(1, static_cast<int>(byHeight));
  else
    h = std::max<int>(1,
                      static_cast<int>(static_cast<std::int64_t>(outputWidth) * aspectHeight / aspectWidth));
  return {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
}

Vector2Int FitWindowSize(Vector2Int preferred, Vector2Int usable) {
  if (preferred.x <= 0 || preferred.y <= 0) return preferred;
  if (usable.x <= 0 || usable.y <= 0 || (preferred.x <= usable.x && preferred.y <= usable.y))
    return preferred;
  // The preferred size serves as the aspect: 1920 x 1080 in a usable 1280 x 1000 gives 1280 x 720.
  PixelRect fit = FitAspect(usable.x, usable.y, preferred.x, preferred.y);
  return {fit.width, fit.height};
}

Vector2 WindowToScreenPoint(Vector2 windowPoint, Vector2Int windowSize, Vector2Int outputSize,
                            const PixelRect& area) {
  const float sx =
      windowSize.x > 0 ? static_cast<float>(outputSize.x) / static_cast<float>(windowSize.x) : 1.f;
  const float sy =
      windowSize.y > 0 ? static_cast<float>(outputSize.y) / static_cast<float>(windowSize.y) : 1.f;
  const float px = windowPoint.x * sx - static_cast<float>(area.x);
  const float py = windowPoint.y * sy - static_cast<float>(area.y);
  return {px, static_cast<float>(area.height) - py};
}

}  // namespace engine
