#pragma once

namespace Quenvar::Sdk::AI::FSM {

class BaseStateMachine;

/// A state a machine can be in; the machine runs its current state once per frame.
class IBaseState {
 public:
  virtual ~IBaseState() = default;
  virtual void Run(BaseStateMachine& stateMachine) = 0;
};

}  // namespace Quenvar::Sdk::AI::FSM
