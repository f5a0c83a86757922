#pragma once
#include <vector>

#include "engine/assets/FieldVisitor.h"

namespace engine {

/// One key of an `AnimationCurve`: a value at a time, with the slopes the
/// curve leaves it with (`outTangent`) and arrives at it with (`inTangent`).
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;

  void Visit(FieldVisitor& v) {
    Field(v, "time", time);
    Field(v, "value", value);
    Field(v, "inTangent", inTangent);
    Field(v, "outTangent", outTangent);
  }
};

/// A designer curve: cubic Hermite segments between keys sorted by time,
/// held flat at the first and last values outside them. In data:
/// {"keys": [{"time", "value", "inTangent", "outTangent"}, ...]} (tangents
/// default to 0, which eases in and out of every key).
class AnimationCurve {
 public:
  std::vector<Keyframe> keys;

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> k);

  /// The straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);

  /// The value at `time`; 0 without keys.
  float Evaluate(float time) const;

  void Visit(FieldVisitor& v);

 private:
  void Sort();
};

}  // namespace engine
