#include "game/tutorial/TutorialStartRunner.h"

#include "core/common/QvTime.h"
#include "engine/rx/Observables.h"
#include "game/hud/LocalizationTerms.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::UIPanelName;

TutorialStartRunner::TutorialStartRunner(::Quenvar::SDK::ISignal& signal, ::Quenvar::SDK::IWallet& wallet,
                                         TutorialTransformContainer& tutorialTransformContainer)
    : TutorialStepRunnerBase(TutorialStep::Draw, TutorialStep::Goal, signal, tutorialTransformContainer),
      _wallet(wallet),
      _gameStatusDispatcher(signal.GetDispatcher<GameStatus>()),
      _panelStream(signal.GetObservable<UIPanelName>()),
      _drawingStream(signal.GetObservable<DrawingPath>()) {}

void TutorialStartRunner::Run() {
  ::Quenvar::Sdk::QvTime::scale = 1;
  Listen(_panelStream.Where([](UIPanelName name) { return name != UIPanelName::Battle; }).DelayFrame(1),
         [this](UIPanelName) { StartLevel(); });
}

void TutorialStartRunner::StartLevel() {
  _gameStatusDispatcher.Value(GameStatus::Running);
  Listen(engine::rx::Observables::Timer(0.1), [this](engine::rx::Unit) { ShowHint(); });
}

void TutorialStartRunner::ShowHint() {
  _wallet.Add(::Quenvar::SDK::WalletCurrency::Ham, 5);
  ShowMessage(TutorialMessageKey::Bottom, LocalizationTerms::tuto_draw(), false);
  SetHighlight(TutorialId::DrawingFinger, true);
  Freeze();
  // The first point of a stroke advances; the empty value and a finished stroke do not.
  Listen(_drawingStream, [this](const DrawingPath& drawing) {
    if (drawing.Path != nullptr && !drawing.Path->Completed()) Advance();
  });
}

void TutorialStartRunner::Clean() { SetHighlight(TutorialId::DrawingFinger, false); }

}  // namespace Quenvar::Game
