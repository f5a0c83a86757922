/*
 * Runs one step of a state: its actions first, then its decisions, which may point the machine at
 * another state. Action and Transition only append to the lists that Run walks. Required guards
 * each pointer just before use, so a null one surfaces only when its turn comes, after the entries
 * ahead of it have run.
 */
#include "core/common/State.h"

#include <string>

#include "core/common/BaseStateMachine.h"
#include "engine/Exceptions.h"
#include "engine/log/Log.h"

namespace Quenvar::Sdk::AI::FSM {

namespace {

template <class T>
T& Required(const std::shared_ptr<T>& p) {
  if (!p) throw engine::NullReferenceException("a state holds a null " + engine::TypeName(typeid(T)));
  return *p;
}

}  // namespace

State& State::Action(std::shared_ptr<IAction> action) {
  _actions.push_back(std::move(action));
  return *this;
}

State& State::Transition(std::shared_ptr<IDecision> decision, State* trueState, State* falseState) {
  _transition.push_back(TransitionData{std::move(decision), trueState, falseState});
  return *this;
}

void State::Run(BaseStateMachine& machine) {
  // Indexed loops: an action may add to this state while it runs.
  const bool debug = machine.IsDebug();
  if (debug) engine::Log::Info("FSM Run State");
  if (!_isInit) {
    // Set before the Init calls, so an Init that throws is not repeated on the next run.
    _isInit = true;
    for (std::size_t i = 0; i < _actions.size(); ++i) {
      // The reference is to the object the shared_ptr owns, not to the vector slot, so it stays
      // valid if the action appends to _actions and the vector reallocates.
      IAction& action = Required(_actions[i]);
      if (debug) engine::Log::Info("FSM init action " + action.ToString());
      action.Init(machine);
    }
    for (std::size_t i = 0; i < _transition.size(); ++i) {
      IDecision& decision = Required(_transition[i].Decision);
      if (debug) engine::Log::Info("FSM init transition " + engine::TypeName(typeid(TransitionData)));
      decision.Init(machine);
    }
  }
  for (std::size_t i = 0; i < _actions.size(); ++i) {
    IAction& action = Required(_actions[i]);
    if (debug) engine::Log::Info("FSM Run Action " + action.ToString());
    action.Run(machine);
  }
  if (_transition.empty()) throw engine::SystemException("no transition for this state");
  for (std::size_t i = 0; i < _transition.size(); ++i) {
    IDecision& decision = Required(_transition[i].Decision);
    if (debug) engine::Log::Info("FSM run transition " + decision.ToString());
    const bool decided = decision.Decide(machine);
    const TransitionData& t = _transition[i];  // re-read: Decide may have added a transition
    // The loop goes on after a move: if two transitions apply, both decisions run and the second
    // target replaces the first.
    if (decided && t.TrueState) machine.Current(t.TrueState);
    if (!decided && t.FalseState) machine.Current(t.FalseState);
  }
}

}  // namespace Quenvar::Sdk::AI::FSM
