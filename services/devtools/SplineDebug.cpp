#include "services/devtools/SplineDebug.h"

#include "engine/scene/Transform.h"

namespace Quenvar::SDK {

void SplineDebug::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "splineComputer", splineComputer);
  engine::Field(v, "rate", rate);
  engine::Field(v, "percent", percent);
}

void SplineDebug::Start() {
  _tr = &transform();
  _splineCache = std::make_unique<SplineCache>(*splineComputer, rate);
}

void SplineDebug::Update() {
  if (!_splineCache) return;
  SplineInfo pose = _splineCache->Evaluate(percent);
  _tr->setPosition(pose.Position);
  _tr->setRotation(pose.Rotation);
}

}  // namespace Quenvar::SDK
