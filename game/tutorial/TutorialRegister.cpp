#include "game/tutorial/TutorialRegister.h"

#include "game/tutorial/TutorialTransformContainer.h"

namespace Quenvar::Game {

void TutorialRegister::Construct(TutorialTransformContainer& tutorialTransformContainer) {
  _tutorialTransformContainer = &tutorialTransformContainer;
  _tutorialTransformContainer->Add(transform(), id);
}

}  // namespace Quenvar::Game
