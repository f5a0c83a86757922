#pragma once
#include "core/economy/IWallet.h"
#include "game/flow/GameStatus.h"
#include "game/tutorial/TutorialStepRunnerBase.h"
#include "game/walls/DrawingPath.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::Game {

/// `Draw`: one frame after any panel other than `Battle` it starts the level;
/// 0.1 s later it gives 5 `Ham`, shows the drawing hint and freezes game
/// time; the first drawing update of a stroke in progress advances.
class TutorialStartRunner final : public TutorialStepRunnerBase {
 public:
  TutorialStartRunner(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                      TutorialTransformContainer& tutorialTransformContainer);

  void Run() override;

 private:
  void Clean() override;
  void StartLevel();
  void ShowHint();

  ::Quenvar::SDK::IWallet& _wallet;
  ::Quenvar::SDK::ISignalDispatcher<GameStatus>& _gameStatusDispatcher;
  engine::rx::Observable<::Quenvar::IDS::UIPanelName> _panelStream;
  engine::rx::Observable<DrawingPath> _drawingStream;
};

}  // namespace Quenvar::Game
