#include "game/tutorial/TutorialMainController.h"

#include <utility>
#include <vector>

#include "engine/rx/Observables.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialGoal.h"
#include "game/tutorial/TutorialNext.h"
#include "game/tutorial/TutorialNoMoreHammer.h"
#include "game/tutorial/TutorialStartRunner.h"
#include "game/tutorial/TutorialUnlockOnMap.h"
#include "game/tutorial/TutorialUpgradeForce.h"
#include "game/tutorial/TutorialUpgradeHammer.h"
#include "game/tutorial/TutorialYellowArea.h"

namespace Quenvar::Game {

void TutorialMainController::Visit(engine::FieldVisitor& v) { engine::Field(v, "arrow", arrow); }

void TutorialMainController::Construct(::Quenvar::SDK::ISignal& signal, IdleLevelGroup& idleLevelGroup,
                                       ::Quenvar::SDK::IWallet& wallet,
                                       ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion,
                                       TutorialTransformContainer& tutorialTransformContainer,
                                       ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB,
                                       Settings&) {
  _dao = std::make_unique<::Quenvar::SDK::Dao<TutorialStep>>(documentDB, "tuto.step", TutorialStep::Draw,
                                                             &IsTutorialStep, "the tutorial's steps");
  _currentStep = _dao->Value();

  std::vector<std::unique_ptr<ITutorialStepRunner>> runners;
  runners.reserve(7);
  runners.push_back(std::make_unique<TutorialStartRunner>(signal, wallet, tutorialTransformContainer));
  runners.push_back(std::make_unique<TutorialGoal>(signal, tutorialTransformContainer));
  runners.push_back(std::make_unique<TutorialNoMoreHammer>(signal, wallet, tutorialTransformContainer));
  runners.push_back(std::make_unique<TutorialUpgradeHammer>(signal, wallet, idleLevelGroup, arrow,
                                                            tutorialTransformContainer));
  runners.push_back(std::make_unique<TutorialUpgradeForce>(signal, wallet, idleLevelGroup, arrow,
                                                           tutorialTransformContainer));
  runners.push_back(std::make_unique<TutorialUnlockOnMap>(signal, wallet, arrow, tutorialTransformContainer,
                                                          screenSpaceConversion));
  runners.push_back(std::make_unique<TutorialYellowArea>(signal, tutorialTransformContainer));
  _manager = std::make_shared<TutorialStepRunnerManager>(TutorialStep::Draw, std::move(runners));

  // The replayed {false} is dropped with every other false.
  engine::AddTo(signal.GetObservable<TutorialNext>()
                    .Where([](const TutorialNext& next) { return next.isNext; })
                    .Subscribe([this](const TutorialNext&) { OnNext(); }),
                *this);
  // By the next frame every component of the scene is injected, so the registry is full.
  engine::AddTo(engine::rx::Observables::NextFrame().Subscribe(
                    [this](engine::rx::Unit) { _manager->Run(_currentStep); }),
                *this);
  // On destruction, whether or not the object was ever active; the step is not saved again.
  gameObject().OnDestroyed([manager = _manager] { manager->Clear(); });
}

void TutorialMainController::SaveStep(TutorialStep currentStep) { _dao->Value(currentStep); }

void TutorialMainController::OnNext() {
  _currentStep = _manager->Next();
  SaveStep(_currentStep);
  _manager->Run(_currentStep);
}

}  // namespace Quenvar::Game
