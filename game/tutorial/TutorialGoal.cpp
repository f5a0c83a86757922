#include "game/tutorial/TutorialGoal.h"

#include "engine/rx/Observables.h"
#include "game/hud/LocalizationTerms.h"
#include "kit/ui/UIPanelName.h"

namespace Quenvar::Game {

using ::Quenvar::IDS::UIPanelName;

TutorialGoal::TutorialGoal(::Quenvar::SDK::ISignal& signal,
                           TutorialTransformContainer& tutorialTransformContainer)
    : TutorialStepRunnerBase(TutorialStep::Goal, TutorialStep::NoMoreHammer, signal,
                             tutorialTransformContainer) {}

void TutorialGoal::Run() {
  Listen(_signal.GetObservable<UIPanelName>().First(
             [](UIPanelName name) { return name == UIPanelName::Battle; }),
         [this](UIPanelName) {
           Listen(engine::rx::Observables::Timer(3), [this](engine::rx::Unit) {
             SetHighlight(TutorialId::UIIrisFood, true);
             Freeze();
             ShowMessage(TutorialMessageKey::Center, LocalizationTerms::tuto_goal(), true);
           });
         });
}

void TutorialGoal::Clean() { SetHighlight(TutorialId::UIIrisFood, false); }

}  // namespace Quenvar::Game
