#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/render/RenderPipelineSettings.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace Quenvar::Game {

/// Keeps the shadow distance at the camera's height (its y) plus `offset`,
/// after every frame, so shadows reach the ground however far the camera
/// has pulled back.
class MaxShadowDistanceController : public engine::Component {
 public:
  engine::Handle<engine::Transform> cam;
  float offset = 0;
  engine::AssetRef<engine::RenderPipelineSettings> assets;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "cam", cam);
    engine::Field(v, "offset", offset);
    engine::Field(v, "assets", assets);
  }
  void LateUpdate() override;
};

}  // namespace Quenvar::Game
