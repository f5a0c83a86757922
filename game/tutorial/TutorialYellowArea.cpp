/*
 * Waits for one ShowYellowArea event, then freezes the game and explains the area over the full
 * overlay.
 */
#include "game/tutorial/TutorialYellowArea.h"

#include "game/hud/LocalizationTerms.h"
#include "game/tutorial/TutorialEvent.h"

namespace Quenvar::Game {

TutorialYellowArea::TutorialYellowArea(::Quenvar::SDK::ISignal& signal,
                                       TutorialTransformContainer& tutorialTransformContainer)
    : TutorialStepRunnerBase(TutorialStep::YellowDrawArea, TutorialStep::Completed, signal,
                             tutorialTransformContainer) {}

void TutorialYellowArea::Run() {
  // First takes a single matching event, so a second yellow area does not open the explanation
  // again within the same run.
  Listen(_signal.GetObservable<TutorialEvent>().First(
             [](const TutorialEvent& e) { return e.EventName == TutorialEventName::ShowYellowArea; }),
         [this](const TutorialEvent&) {
           Freeze();
           SetHighlight(TutorialId::UIOverlayBgFull, true);
           ShowMessage(TutorialMessageKey::Bottom, LocalizationTerms::tuto_area_x2(), true);
         });
}

// Takes down the overlay only; the freeze is not lifted here.
void TutorialYellowArea::Clean() { SetHighlight(TutorialId::UIOverlayBgFull, false); }

}  // namespace Quenvar::Game
