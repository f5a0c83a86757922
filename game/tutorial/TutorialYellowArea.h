#pragma once
#include "game/tutorial/TutorialStepRunnerBase.h"

namespace Quenvar::Game {

/// `YellowDrawArea`: an announced yellow drawing area freezes game time and
/// is explained over the full overlay; the continue button completes the
/// tutorial.
class TutorialYellowArea final : public TutorialStepRunnerBase {
 public:
  TutorialYellowArea(::Quenvar::SDK::ISignal& signal, TutorialTransformContainer& tutorialTransformContainer);

  void Run() override;

 private:
  void Clean() override;
};

}  // namespace Quenvar::Game
