#pragma once
#include <string>

#include "engine/TypeName.h"

namespace Quenvar::Sdk::AI::FSM {

class BaseStateMachine;

/// One step of a state's work, run every time the state runs.
class IAction {
 public:
  virtual ~IAction() = default;
  /// Called once per state holding the action, before the state's first run.
  virtual void Init(BaseStateMachine& state) = 0;
  virtual void Run(BaseStateMachine& state) = 0;
  /// How the machine's debug lines name the action; the class name unless overridden.
  virtual std::string ToString() const { return engine::TypeName(typeid(*this)); }
};

}  // namespace Quenvar::Sdk::AI::FSM
