#pragma once
#include <string>

#include "engine/TypeName.h"

namespace Quenvar::Sdk::AI::FSM {

class BaseStateMachine;

/// The test of a transition, evaluated every time its state runs.
class IDecision {
 public:
  virtual ~IDecision() = default;
  /// Called once per state holding the decision, before the state's first run.
  virtual void Init(BaseStateMachine& state) = 0;
  virtual bool Decide(BaseStateMachine& state) = 0;
  /// How the machine's debug lines name the decision; the class name unless overridden.
  virtual std::string ToString() const { return engine::TypeName(typeid(*this)); }
};

}  // namespace Quenvar::Sdk::AI::FSM
