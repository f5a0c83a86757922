#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "kit/ui/tutorial/TutorialStateMachine.h"

namespace Quenvar::SDK {

/// Keeps its object active exactly while the tutorial state is one of
/// `activeStates`; a hidden object keeps listening.
class TutorialActiveSelf final : public engine::Component {
 public:
  std::vector<TutorialState> activeStates;

  /// Subscribes, until destroyed, to the machine's states (the current one at once).
  void Construct(TutorialStateMachine& tutorialStateMachine);
  void Visit(engine::FieldVisitor& v) override;
};

}  // namespace Quenvar::SDK
