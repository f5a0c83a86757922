#pragma once
#include <cstdint>
#include <memory>

#include "core/common/SplineCache.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/spline/SplineComputer.h"

namespace Quenvar::SDK {

/// A marker that rides a spline: every frame its object takes the world
/// pose at `percent` of a `rate`-interval sampling of `splineComputer`,
/// sampled once before the first frame.
class SplineDebug : public engine::Component {
 public:
  engine::Handle<engine::SplineComputer> splineComputer;
  std::int32_t rate = 20;
  double percent = 0;

  /// Fields in files: splineComputer, rate, percent.
  void Visit(engine::FieldVisitor& v) override;
  /// Throws engine::NullReferenceException when no spline is set.
  void Start() override;
  void Update() override;

 private:
  std::unique_ptr<SplineCache> _splineCache;
  engine::Transform* _tr = nullptr;
};

}  // namespace Quenvar::SDK
