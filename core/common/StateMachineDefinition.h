#pragma once
#include <memory>

#include "core/common/BaseStateMachine.h"
#include "core/common/IBaseState.h"
#include "core/common/IShareData.h"
#include "engine/assets/Asset.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::Sdk::AI::FSM {

/// The designer asset that describes one kind of state machine. Subclasses
/// build the states and the shared data for each new machine.
class StateMachineDefinition : public engine::Asset {
 public:
  /// Builds the states of a new machine (with `stateMachine.CreateState`,
  /// or states that outlive it) and returns the initial one.
  virtual IBaseState* Build(BaseStateMachine& stateMachine) const = 0;
  /// New shared data for a machine driven on `owner`.
  virtual std::unique_ptr<IShareData> CreateSharedData(engine::GameObject& owner) const = 0;
};

}  // namespace Quenvar::Sdk::AI::FSM
