#pragma once
#include <memory>

#include "core/economy/IWallet.h"
#include "core/signal/ISignal.h"
#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/assets/FieldVisitor.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "game/bootstrap/Settings.h"
#include "game/progression/IdleLevel.h"
#include "game/tutorial/TutorialStep.h"
#include "game/tutorial/TutorialStepRunnerManager.h"
#include "game/tutorial/TutorialTransformContainer.h"
#include "kit/input/IScreenSpaceConversion.h"

namespace Quenvar::Game {

class TutorialArrow;

/// The tutorial's driver: keeps the current step under "tuto.step" (default
/// `Draw`) and runs exactly one step at a time. Each `TutorialNext` {true}
/// saves the next step, then runs it; the saved step first runs on the
/// frame after injection, when the registry holds the scene's objects.
/// `Completed` runs nothing. Destroying the driver clears the running step
/// without saving.
class TutorialMainController : public engine::Component {
 public:
  /// The scene's arrow, handed to the steps that point.
  engine::Handle<TutorialArrow> arrow;

  void Visit(engine::FieldVisitor& v) override;
  /// `documentDB` is the persistent store; `settings` is not used.
  void Construct(::Quenvar::SDK::ISignal& signal, IdleLevelGroup& idleLevelGroup,
                 ::Quenvar::SDK::IWallet& wallet,
                 ::Quenvar::SDK::IScreenSpaceConversion& screenSpaceConversion,
                 TutorialTransformContainer& tutorialTransformContainer,
                 ::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB, Settings& settings);
  /// Stores `currentStep` under "tuto.step".
  void SaveStep(TutorialStep currentStep);
  TutorialStep CurrentStep() const { return _currentStep; }

 private:
  void OnNext();

  std::unique_ptr<::Quenvar::SDK::Dao<TutorialStep>> _dao;
  // Shared with the object's destroy callback, which may run after this component is gone.
  std::shared_ptr<TutorialStepRunnerManager> _manager;
  TutorialStep _currentStep = TutorialStep::Draw;
};

}  // namespace Quenvar::Game
