#pragma once
#include <cstdint>

namespace Quenvar::Game {

/// The camera's zoom step, published by the camera and by the kill count;
/// nothing observes it.
struct CameraZoomStepMessage {
  std::int32_t Step = 0;

  CameraZoomStepMessage() = default;
  explicit CameraZoomStepMessage(std::int32_t step) : Step(step) {}
  friend bool operator==(const CameraZoomStepMessage&, const CameraZoomStepMessage&) = default;
};

}  // namespace Quenvar::Game
