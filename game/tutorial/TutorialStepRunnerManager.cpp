#include "game/tutorial/TutorialStepRunnerManager.h"

#include <utility>

namespace Quenvar::Game {

TutorialStepRunnerManager::TutorialStepRunnerManager(
    TutorialStep defaultStep, std::vector<std::unique_ptr<ITutorialStepRunner>> runners)
    : _runners(std::move(runners)), _defaultStep(defaultStep) {}

void TutorialStepRunnerManager::Run(TutorialStep step) {
  Clear();
  for (auto& runner : _runners) {
    if (runner && runner->Step() == step) {
      // Active before it runs: a step that advances inside its own Run is cleared by the driver.
      _activeRunner = runner.get();
      runner->Run();
      return;
    }
  }
}

TutorialStep TutorialStepRunnerManager::Next() const {
  return _activeRunner ? _activeRunner->NextStep() : _defaultStep;
}

void TutorialStepRunnerManager::Clear() {
  ITutorialStepRunner* active = _activeRunner;
  _activeRunner = nullptr;
  if (active) active->Clear();
}

}  // namespace Quenvar::Game
