#pragma once
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace Quenvar::Sdk {

/// Holds the engine's own time scale at `timeScale`: set before the first
/// frame and again whenever the field changes. It slows every engine-clock
/// timer and tween too; the game-time scale is a separate value.
class AdTimeScale : public engine::Component {
 public:
  float timeScale = 1;

  void Visit(engine::FieldVisitor& v) override { engine::Field(v, "timeScale", timeScale); }
  void Start() override;
  void Update() override;

 private:
  void Apply();
  float _currentTimeScale = 1;
};

}  // namespace Quenvar::Sdk
