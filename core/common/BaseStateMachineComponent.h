#pragma once
#include <memory>

#include "core/common/BaseStateMachine.h"
#include "core/common/StateMachineDefinition.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"

namespace Quenvar::Sdk::AI::FSM {

/// Drives one state machine built by `definition`: builds it at Start and
/// runs its current state once every frame.
class BaseStateMachineComponent : public engine::Component {
 public:
  engine::AssetRef<StateMachineDefinition> definition;
  /// Builds machines that log their steps.
  bool debug = false;
  /// The machine being driven; null before Start.
  std::shared_ptr<BaseStateMachine> baseStateMachine;

  void Visit(engine::FieldVisitor& v) override {
    engine::Field(v, "definition", definition);
    engine::Field(v, "debug", debug);
  }

  void Start() override;
  /// Runs the machine once; throws engine::NullReferenceException when
  /// there is none (its build failed).
  void Update() override;

  /// Replaces the machine with a new one: fresh shared data for this object
  /// and a fresh initial state from `definition`. Does nothing before Start.
  /// Safe to call from inside the machine's own actions and decisions.
  void Reset();

 private:
  bool _isStart = false;
};

}  // namespace Quenvar::Sdk::AI::FSM
