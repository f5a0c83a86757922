#pragma once
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/math/Math.h"
#include "engine/render/PostProcessProfile.h"
#include "engine/scene/Component.h"
#include "kit/ui/UITweenScaleFunction.h"

namespace Quenvar::SDK {

/// A screen vignette that pulses on request.
class IAdRecVignette {
 public:
  virtual ~IAdRecVignette() = default;
  /// One pulse of about `duration` seconds of the engine clock.
  virtual void Run(float duration) = 0;
};

/// Pulses the vignette of `profile`. At creation it sets the vignette's
/// intensity to 0 and its colour to `color`; a profile without a vignette
/// leaves it nothing to drive, and `Run` then does nothing.
class AdRecVignette : public engine::Component, public IAdRecVignette {
 public:
  engine::Color color{0, 0, 0, 1};
  /// The peak strength of a pulse.
  float intensity = 0;
  engine::AssetRef<engine::PostProcessProfile> profile;
  UITweenScaleFunction scaleFunction = UITweenScaleFunction::Linear;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "color", color);
    engine::Field(v, "intensity", intensity);
    engine::Field(v, "profile", profile);
    engine::Field(v, "scaleFunction", scaleFunction);
  }
  void Awake() override;
  /// Rises from 0 to `intensity` over `duration` / 2 and, from a fixed
  /// 0.5 s after the call, falls from `intensity` to 0 over `duration` / 2,
  /// both eased by `scaleFunction`. The two tweens do not replace each other
  /// (nor those of an earlier pulse): while several run, each writes.
  void Run(float duration) override;

  /// The effect it drives; null without one.
  engine::Vignette* vignette = nullptr;
};

}  // namespace Quenvar::SDK
