#pragma once
#include "engine/inject/ITickable.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"
#include "kit/ui/tutorial/IArrowState.h"

namespace Quenvar::Sdk::Tutorial::ArrowTutorial {

/// The arrows' state. After every frame (as a late-ticked service) each
/// active arrow publishes its pose, changed or not.
class ArrowState final : public IArrowState, public engine::ILateTickable {
 public:
  struct Look {
    float Radius = 0.f;
    engine::Vector3 Target{0, 0, 0};
    float DistanceHideSq = 0.f;
    bool IsActive = false;
  };
  struct Target {
    engine::Vector3 Position{0, 0, 0};
    engine::Vector3 Offset{0, 0, 0};
    float DistanceHideSq = 0.f;
    bool IsActive = false;
  };

  engine::rx::Observable<LookState> ObservableLook() override { return _subjectLookState.AsObservable(); }
  engine::rx::Observable<TargetState> ObservableTarget() override {
    return _subjectTargetState.AsObservable();
  }
  void SetMovableTransform(engine::Transform* transform) override { _trMovable = transform; }
  void SetLookArrow(float radius, engine::Vector3 target, float distanceHide) override;
  void SetTargetArrow(engine::Vector3 position, engine::Vector3 offset, float distanceHide) override;
  void Reset() override;
  /// Publishes the pose of each active arrow.
  void LateTick() override;

 private:
  engine::Handle<engine::Transform> _trMovable;
  engine::rx::BehaviorSubject<LookState> _subjectLookState{LookState::Empty()};
  engine::rx::BehaviorSubject<TargetState> _subjectTargetState{TargetState::Empty()};
  Look _look;
  Target _target;
};

}  // namespace Quenvar::Sdk::Tutorial::ArrowTutorial
