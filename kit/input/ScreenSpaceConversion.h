#pragma once
#include "engine/input/IScreenProjector.h"
#include "kit/input/IScreenSpaceConversion.h"

namespace Quenvar::SDK {

/// Screen and world conversion through one camera.
class ScreenSpaceConversion final : public IScreenSpaceConversion {
 public:
  /// `camera` must outlive the conversion (both live as long as the game scene).
  explicit ScreenSpaceConversion(const engine::IScreenProjector& camera) : _camera(camera) {}

  engine::Vector3 ScreenSpaceToWorldSpace(engine::Vector2 screenPoint) override;
  engine::Vector2 WorldSpaceToScreenSpace(engine::Vector3 worldPoint) override;
  engine::Vector3 WorldSpaceToScreenNearPlan(engine::Vector3 worldPoint) override;

 private:
  const engine::IScreenProjector& _camera;
};

}  // namespace Quenvar::SDK
