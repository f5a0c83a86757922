#pragma once
#include "engine/math/Math.h"
#include "engine/rx/Observable.h"

namespace engine {
class Transform;
}

namespace Quenvar::Sdk::Tutorial::ArrowTutorial {

/// A 3-D guide arrow, in two forms: one circling a moving object while
/// pointing at a target (look), one hovering over a target (target). Each
/// hides once the moving object comes within its hide distance.
class IArrowState {
 public:
  /// The circling arrow's pose.
  struct LookState {
    engine::Vector3 Position{0, 0, 0};
    engine::Quaternion Rotation{1, 0, 0, 0};
    bool IsActive = false;
    bool IsHide = false;
    static LookState Empty() { return {}; }
  };
  /// The hovering arrow's pose.
  struct TargetState {
    engine::Vector3 Position{0, 0, 0};
    bool IsActive = false;
    bool IsHide = false;
    static TargetState Empty() { return {}; }
  };

  virtual ~IArrowState() = default;
  /// The look arrow's poses, replayed to a new subscriber.
  virtual engine::rx::Observable<LookState> ObservableLook() = 0;
  /// The target arrow's poses, replayed to a new subscriber.
  virtual engine::rx::Observable<TargetState> ObservableTarget() = 0;
  /// The object the arrows accompany; null: its position counts as (0, 0, 0).
  virtual void SetMovableTransform(engine::Transform* transform) = 0;
  /// Activates the look arrow: `radius` from the mover toward `target`.
  virtual void SetLookArrow(float radius, engine::Vector3 target, float distanceHide) = 0;
  /// Activates the target arrow at `position` + `offset`.
  virtual void SetTargetArrow(engine::Vector3 position, engine::Vector3 offset, float distanceHide) = 0;
  /// Publishes both empty poses, then deactivates both arrows.
  virtual void Reset() = 0;
};

}  // namespace Quenvar::Sdk::Tutorial::ArrowTutorial
