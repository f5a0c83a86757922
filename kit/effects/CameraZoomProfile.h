#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"

namespace Quenvar::Sdk::VCamera {

/// Follow offsets of a virtual camera across an input range.
class CameraZoomProfile : public engine::Asset {
 public:
  engine::Vector3 startFollowOffset{0, 0, 0};
  engine::Vector3 endFollowOffset{0, 0, 0};
  /// The input range mapped onto start → end.
  float minRefVal = 0.f;
  float maxRefVal = 1.f;
  /// Easing rate per second toward the looked-up offset.
  float smooth = 1.f;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "startFollowOffset", startFollowOffset);
    engine::Field(v, "endFollowOffset", endFollowOffset);
    engine::Field(v, "minRefVal", minRefVal);
    engine::Field(v, "maxRefVal", maxRefVal);
    engine::Field(v, "smooth", smooth);
  }

  /// The offset for `val`, clamped to the range and interpolated linearly;
  /// an empty range (min equal to max) gives `startFollowOffset`.
  engine::Vector3 GetFollowOffset(float val) const {
    if (maxRefVal == minRefVal) return startFollowOffset;
    // Clamping t also clamps the input to the range.
    float t = engine::math::Clamp01((val - minRefVal) / (maxRefVal - minRefVal));
    return startFollowOffset + (endFollowOffset - startFollowOffset) * t;
  }
};

}  // namespace Quenvar::Sdk::VCamera
