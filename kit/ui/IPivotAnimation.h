#pragma once
#include <functional>

#include "engine/InlineFunction.h"
#include "engine/math/Math.h"
#include "kit/ui/AnimationMode.h"

namespace engine {
class Transform;
}

namespace Quenvar::SDK {

/// A one-shot flight of an object from a start pose to an end pose, bent
/// toward a pivot point, with its scale passing near a pivot scale. Each
/// pair below is a read and a write of one setting.
class IPivotAnimation {
 public:
  /// Progress (0 to 1) to eased progress.
  using Ease = std::function<float(float)>;
  /// Runs once when a run reaches its end. Kept in place (no allocation)
  /// up to the captures of a reward icon's landing.
  using Callback = engine::InlineFunction<void(IPivotAnimation&), 96>;

  virtual ~IPivotAnimation() = default;

  virtual engine::Vector3 StartPosition() const = 0;
  virtual void StartPosition(engine::Vector3 value) = 0;
  virtual engine::Vector3 PivotPosition() const = 0;
  virtual void PivotPosition(engine::Vector3 value) = 0;
  virtual engine::Vector3 PivotScale() const = 0;
  virtual void PivotScale(engine::Vector3 value) = 0;
  virtual engine::Quaternion StartRotation() const = 0;
  virtual void StartRotation(engine::Quaternion value) = 0;
  virtual engine::Vector3 EndPosition() const = 0;
  /// Also moves the pivot to the midpoint of the start and the new end, so
  /// a pivot of its own is set after the end.
  virtual void EndPosition(engine::Vector3 value) = 0;
  virtual engine::Quaternion EndRotation() const = 0;
  virtual void EndRotation(engine::Quaternion value) = 0;
  /// The total run length in seconds; writing it sets every channel's duration too.
  virtual float Duration() const = 0;
  virtual void Duration(float value) = 0;
  virtual float ScaleDuration() const = 0;
  virtual void ScaleDuration(float value) = 0;
  virtual float MoveDuration() const = 0;
  virtual void MoveDuration(float value) = 0;
  virtual float RotationDuration() const = 0;
  virtual void RotationDuration(float value) = 0;
  /// Seconds to hold the start pose before moving; counts down during a run.
  virtual float Pause() const = 0;
  virtual void Pause(float value) = 0;
  virtual engine::Vector3 StartScale() const = 0;
  virtual void StartScale(engine::Vector3 value) = 0;
  virtual engine::Vector3 EndScale() const = 0;
  virtual void EndScale(engine::Vector3 value) = 0;
  virtual const Ease& TweenPosition() const = 0;
  virtual void TweenPosition(Ease value) = 0;
  virtual const Ease& TweenScale() const = 0;
  virtual void TweenScale(Ease value) = 0;
  virtual const Ease& TweenRotation() const = 0;
  virtual void TweenRotation(Ease value) = 0;
  virtual engine::Transform& Tr() const = 0;
  virtual AnimationMode Mode() const = 0;
  virtual void Mode(AnimationMode value) = 0;

  /// Places the object at the start pose (world space whatever the mode)
  /// and starts a run; `callback` (may be empty) runs at its end.
  virtual void Run(Callback callback) = 0;
  /// Back to rest: linear curves, zero points, identity rotations, unit
  /// scales, zero durations, not running. Pause, mode and callback stay.
  virtual void Reset() = 0;
  /// Ends the run where the object stands; the callback does not run.
  virtual void Stop() = 0;
};

}  // namespace Quenvar::SDK
