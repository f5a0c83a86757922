#include "core/common/BaseStateMachineComponent.h"

#include "engine/Exceptions.h"

namespace Quenvar::Sdk::AI::FSM {

void BaseStateMachineComponent::Start() {
  _isStart = true;
  Reset();
}

void BaseStateMachineComponent::Update() {
  // Held for the run: a Reset from inside it must not free the running machine.
  std::shared_ptr<BaseStateMachine> machine = baseStateMachine;
  if (!machine) throw engine::NullReferenceException("the state machine component has no machine");
  machine->Run();
}

void BaseStateMachineComponent::Reset() {
  if (!_isStart) return;
  auto data = definition->CreateSharedData(gameObject());
  baseStateMachine = std::make_shared<BaseStateMachine>(std::move(data), debug);
  baseStateMachine->Current(definition->Build(*baseStateMachine));
}

}  // namespace Quenvar::Sdk::AI::FSM
