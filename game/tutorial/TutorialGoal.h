#pragma once
#include "game/tutorial/TutorialStepRunnerBase.h"

namespace Quenvar::Game {

/// `Goal`: 3 s after the first `Battle` panel it highlights the goal, freezes
/// game time and explains it; the continue button advances.
class TutorialGoal final : public TutorialStepRunnerBase {
 public:
  TutorialGoal(::Quenvar::SDK::ISignal& signal, TutorialTransformContainer& tutorialTransformContainer);

  void Run() override;

 private:
  void Clean() override;
};

}  // namespace Quenvar::Game
