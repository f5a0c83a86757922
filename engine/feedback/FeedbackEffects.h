#pragma once

#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// A feedback effect: on `Play` its object pops in, its local scale growing
/// from `from` times its rest scale to the rest scale over `duration`
/// seconds of the engine clock, with a small overshoot. The rest scale is
/// the one the object had at the first play.
class FeedbackScalePop : public Component {
 public:
  float from = 0.6f;
  float duration = 0.25f;

  void Visit(FieldVisitor& v) override {
    Field(v, "from", from, 0.f, 1.f);
    Field(v, "duration", duration, 0.01f, 10.f);
  }
  /// Starts the pop again from `from`, also while one runs.
  void Play();
  void Update() override;
  /// A hidden object rests at its rest scale.
  void OnDisable() override;

 private:
  Vector3 rest_{1, 1, 1};
  bool hasRest_ = false;
  float time_ = -1;  ///< seconds into the pop; negative at rest
};

/// A feedback effect: on `Play` its object shakes sideways, its local
/// position swinging `amplitude` units either way `frequency` times a
/// second and dying out over `duration` seconds of the engine clock, then
/// standing at the position it had at the first play.
class FeedbackShake : public Component {
 public:
  float amplitude = 12;
  float frequency = 16;
  float duration = 0.4f;

  void Visit(FieldVisitor& v) override {
    Field(v, "amplitude", amplitude, 0.f, 1000.f);
    Field(v, "frequency", frequency, 0.f, 100.f);
    Field(v, "duration", duration, 0.01f, 10.f);
  }
  /// Starts the shake again, also while one runs.
  void Play();
  void Update() override;
  /// A hidden object rests at its rest position.
  void OnDisable() override;

 private:
  Vector3 rest_{0, 0, 0};
  bool hasRest_ = false;
  float time_ = -1;  ///< seconds into the shake; negative at rest
};

}  // namespace engine
