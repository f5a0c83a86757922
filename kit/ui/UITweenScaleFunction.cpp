#include "kit/ui/UITweenScaleFunction.h"

#include <cmath>

namespace Quenvar::SDK {
namespace {
constexpr float kPi = 3.14159265358979f;

float Linear(float p) { return p; }
float SineIn(float p) { return std::sin(p * kPi / 2.f - kPi / 2.f) + 1.f; }
float SineOut(float p) { return std::sin(p * kPi / 2.f); }
float SineInOut(float p) { return (std::sin(p * kPi - kPi / 2.f) + 1.f) * 0.5f; }
float QuadIn(float p) { return p * p; }
float QuadOut(float p) { return -((p - 1.f) * (p - 1.f) - 1.f); }
float QuadInOut(float p) {
  float q = p * 2.f;
  return q < 1.f ? q * q * 0.5f : ((q - 2.f) * (q - 2.f) - 2.f) * -0.5f;
}
float CubicIn(float p) { return p * p * p; }
float CubicOut(float p) {
  float d = p - 1.f;
  return d * d * d + 1.f;
}
float CubicInOut(float p) {
  float q = p * 2.f;
  if (q < 1.f) return q * q * q * 0.5f;
  float d = q - 2.f;
  return (d * d * d + 2.f) * 0.5f;
}
float QuartIn(float p) { return p * p * p * p; }
float QuartOut(float p) {
  float d = p - 1.f;
  return -(d * d * d * d - 1.f);
}
float QuartInOut(float p) {
  float q = p * 2.f;
  if (q < 1.f) return q * q * q * q * 0.5f;
  float d = q - 2.f;
  return (d * d * d * d - 2.f) * -0.5f;
}
float QuintIn(float p) { return p * p * p * p * p; }
float QuintOut(float p) {
  float d = p - 1.f;
  return d * d * d * d * d + 1.f;
}
float QuintInOut(float p) {
  float q = p * 2.f;
  if (q < 1.f) return q * q * q * q * q * 0.5f;
  float d = q - 2.f;
  return (d * d * d * d * d + 2.f) * 0.5f;
}

constexpr EaseFunction kCurves[] = {Linear,  SineIn,   SineOut,    SineInOut, QuadIn,    QuadOut,
                                    QuadInOut, CubicIn, CubicOut,  CubicInOut, QuartIn,  QuartOut,
                                    QuartInOut, QuintIn, QuintOut, QuintInOut};
}  // namespace

EaseFunction UITweenScaleFunctionConversion::Apply(UITweenScaleFunction scaleFunction) {
  auto i = static_cast<std::int32_t>(scaleFunction);
  return i >= 1 && i <= 15 ? kCurves[i] : Linear;
}

}  // namespace Quenvar::SDK
