#pragma once
#include <algorithm>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/FieldVisitor.h"

namespace engine {

/// Settings of the render pipeline, shared by whoever holds the asset. The
/// render system reads the live one made last (`Current()`) every frame.
class RenderPipelineSettings : public Asset {
 public:
  RenderPipelineSettings() { live_.push_back(this); }
  RenderPipelineSettings(const RenderPipelineSettings& other)
      : Asset(other), shadowDistance(other.shadowDistance) {
    live_.push_back(this);
  }
  RenderPipelineSettings& operator=(const RenderPipelineSettings&) = default;
  ~RenderPipelineSettings() override { std::erase(live_, this); }

  /// How far from the camera, along its view axis, shadows are drawn, in
  /// world units: a caster whose shadow lies farther casts none.
  float shadowDistance = 50;

  void Visit(FieldVisitor& v) override { Field(v, "shadowDistance", shadowDistance); }

  /// The settings made last and still alive (a game loads one asset), or null.
  static RenderPipelineSettings* Current() { return live_.empty() ? nullptr : live_.back(); }

 private:
  static inline std::vector<RenderPipelineSettings*> live_;
};

}  // namespace engine
