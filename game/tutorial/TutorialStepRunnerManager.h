#pragma once
#include <memory>
#include <vector>

#include "game/tutorial/ITutorialStepRunner.h"

namespace Quenvar::Game {

/// Runs at most one step runner at a time. Owns the runners.
class TutorialStepRunnerManager {
 public:
  /// `defaultStep` is what `Next` answers while no runner is active.
  TutorialStepRunnerManager(TutorialStep defaultStep,
                            std::vector<std::unique_ptr<ITutorialStepRunner>> runners);

  /// Clears the active runner (also when it plays `step`), then runs the
  /// first runner whose `Step` is `step`; none is active afterwards when no
  /// runner has it (`Completed`, or a value no runner plays).
  void Run(TutorialStep step);
  /// The active runner's `NextStep`; the default step while none is active.
  TutorialStep Next() const;
  /// Clears the active runner, if any; afterwards none is active.
  void Clear();
  /// The active runner, or null.
  ITutorialStepRunner* ActiveRunner() const { return _activeRunner; }

 private:
  std::vector<std::unique_ptr<ITutorialStepRunner>> _runners;
  ITutorialStepRunner* _activeRunner = nullptr;
  TutorialStep _defaultStep;
};

}  // namespace Quenvar::Game
