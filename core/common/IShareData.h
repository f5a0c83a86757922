#pragma once

namespace Quenvar::Sdk::AI::FSM {

/// The data a state machine's actions and decisions share; made by the
/// machine's definition, owned by the machine.
class IShareData {
 public:
  virtual ~IShareData() = default;
};

}  // namespace Quenvar::Sdk::AI::FSM
