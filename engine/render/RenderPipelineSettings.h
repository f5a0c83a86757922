#pragma once
#include "engine/assets/Asset.h"
#include "engine/assets/FieldVisitor.h"

namespace engine {

/// Settings of the render pipeline, shared by whoever holds the asset.
/// The renderer draws no shadows yet, so nothing reads `shadowDistance`;
/// it is kept for the lit renderer and for the components that steer it.
class RenderPipelineSettings : public Asset {
 public:
  /// How far from the camera shadows are drawn, in world units.
  float shadowDistance = 50;

  void Visit(FieldVisitor& v) override { Field(v, "shadowDistance", shadowDistance); }
};

}  // namespace engine
