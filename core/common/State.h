#pragma once
#include <memory>
#include <vector>

#include "core/common/IAction.h"
#include "core/common/IBaseState.h"
#include "core/common/IDecision.h"

namespace Quenvar::Sdk::AI::FSM {

/// A state of actions and transitions. Each run: the actions in order, then
/// every transition in order, each moving the machine to its true or false
/// state when that one is set; the last transition that applies wins.
/// Actions and decisions are initialised once per state, on its first run.
class State : public IBaseState {
 public:
  /// A decision with where to go when it decides true and when it decides
  /// false; either state may be null (stay).
  struct TransitionData {
    std::shared_ptr<IDecision> Decision;
    IBaseState* TrueState = nullptr;
    IBaseState* FalseState = nullptr;
  };

  State() = default;

  /// Appends an action; returns this state, for chaining.
  State& Action(std::shared_ptr<IAction> action);
  /// Appends a transition; returns this state, for chaining. The states must
  /// outlive this one (make them with BaseStateMachine::CreateState).
  State& Transition(std::shared_ptr<IDecision> decision, State* trueState, State* falseState);

  /// Throws engine::SystemException "no transition for this state", after
  /// running the actions, when the state has no transition; a null action
  /// or decision throws engine::NullReferenceException.
  void Run(BaseStateMachine& machine) override;

 private:
  std::vector<std::shared_ptr<IAction>> _actions;
  std::vector<TransitionData> _transition;
  bool _isInit = false;
};

}  // namespace Quenvar::Sdk::AI::FSM
