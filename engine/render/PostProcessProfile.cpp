/*
 * Computes how strongly a vignette covers one viewport point.
 */
#include "engine/render/PostProcessProfile.h"

#include <cmath>

namespace engine {

float VignetteStrength(const Vignette& vignette, float u, float v) {
  float x = (u - 0.5f) * 2.f, y = (v - 0.5f) * 2.f;
  float d = std::sqrt((x * x + y * y) * 0.5f);  // 0 at the centre, 1 in the corners
  // At d = 0.65, t is 0.5 and smooth is also 0.5.
  float t = math::InverseLerp(0.3f, 1.f, d);
  float smooth = t * t * (3.f - 2.f * t);
  return math::Clamp01(vignette.intensity) * math::Clamp01(vignette.color.a) * smooth;
}

}  // namespace engine
