#include "game/tutorial/TutorialEventDispatcher.h"

namespace Quenvar::Game {

void TutorialEventDispatcher::Construct(::Quenvar::SDK::ISignal& signal) {
  _tutorialEventDispatcher = &signal.GetDispatcher<TutorialEvent>();
}

void TutorialEventDispatcher::OnEnable() {
  if (!_tutorialEventDispatcher) return;
  _tutorialEventDispatcher->Value(TutorialEvent(eventName, engine::Handle<engine::Transform>(transform())));
  _tutorialEventDispatcher->Value(TutorialEvent::None());
}

}  // namespace Quenvar::Game
