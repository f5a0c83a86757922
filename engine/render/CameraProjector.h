/*
 * Forwards each call of the input layer's projector interface to one camera, held through a
 * Handle, so results follow that camera's pose and settings at the time of the call.
 */
#pragma once
#include "engine/input/IScreenProjector.h"
#include "engine/render/Camera.h"
#include "engine/scene/Handle.h"

namespace engine {

/// A camera as the input layer sees it.
class CameraProjector final : public IScreenProjector {
 public:
  explicit CameraProjector(Camera& camera) : camera_(camera) {}
  Vector3 WorldToScreenPoint(Vector3 world) const override { return camera_->WorldToScreenPoint(world); }
  Vector3 ScreenToWorldPoint(Vector3 screenWithDepth) const override {
    return camera_->ScreenToWorldPoint(screenWithDepth);
  }
  float nearClipPlane() const override { return camera_->nearClipPlane; }

 private:
  Handle<Camera> camera_;
};

}  // namespace engine
