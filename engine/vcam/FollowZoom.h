#pragma once
#include "engine/scene/Component.h"

namespace engine {

/// Frames the follow target of the `VirtualCamera` on its object: in each
/// LateUpdate it sets the field of view of the `Camera` on its object so
/// that `width` world units at the target's distance span the screen's width,
/// clamped to [minFOV, maxFOV] degrees. A width of 0 or less, a missing
/// camera, rig or target, or a target at the camera leaves the view alone.
class FollowZoom final : public Component {
 public:
  /// World units to show across the screen at the target; 0: off.
  float width = 2.f;
  /// Bounds of the vertical field of view, in degrees.
  float minFOV = 3.f;
  float maxFOV = 60.f;

  void Visit(FieldVisitor& v) override;
  void LateUpdate() override;
};

}  // namespace engine
