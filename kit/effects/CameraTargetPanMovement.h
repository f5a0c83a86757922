#pragma once
#include "core/signal/ISignal.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "kit/input/ITouchEvent.h"

namespace Quenvar::SDK {

/// Moves a camera target in the ground plane by finger pans: the target
/// goes opposite to the finger, relative to where it stood when the pan
/// began, clamped to the bounds, always at z = `height`. Publishes a handle
/// to itself on its own bus channel (`engine::Handle<CameraTargetPanMovement>`,
/// null before set-up and once it is destroyed).
class CameraTargetPanMovement final : public engine::Component {
 public:
  /// The z coordinate the target is always put at.
  float height = 0.f;
  /// World units per pixel of pan, on x and y.
  engine::Vector2 sensibility{1, 1};
  /// Editor data, never read.
  engine::Vector2 bound{0, 0};
  /// While true, pans are ignored.
  bool PauseMove = false;

  /// Subscribes, until destroyed, to the pans that arrive while its object is active.
  void Construct(ITouchEvent& touchEvent, ISignal& signal);
  /// Puts the target at (p.x, p.y, height): at once for a duration of 0, else
  /// by a linear tween over `duration` seconds. Bounds do not apply.
  void Move(engine::Vector3 transformPosition, float duration);
  /// The bounds of later pans; (0, 0) and (0, 0) until called. The upper
  /// bound wins when they cross.
  void Bound(engine::Vector2 min, engine::Vector2 max);

  void Visit(engine::FieldVisitor& v) override;

 private:
  void RxPan(const TouchPan& pan);

  engine::Vector3 _startWorldPosition{0, 0, 0};
  engine::Vector2 _min{0, 0};
  engine::Vector2 _max{0, 0};
};

}  // namespace Quenvar::SDK
