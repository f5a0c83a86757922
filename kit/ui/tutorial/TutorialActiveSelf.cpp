#include "kit/ui/tutorial/TutorialActiveSelf.h"

#include <algorithm>

#include "engine/assets/FieldVisitor.h"
#include "engine/scene/AddTo.h"
#include "engine/scene/GameObject.h"

namespace Quenvar::SDK {

void TutorialActiveSelf::Visit(engine::FieldVisitor& v) { engine::Field(v, "activeStates", activeStates); }

void TutorialActiveSelf::Construct(TutorialStateMachine& tutorialStateMachine) {
  engine::AddTo(tutorialStateMachine.Observable().Subscribe([this](TutorialState state) {
    bool listed = std::find(activeStates.begin(), activeStates.end(), state) != activeStates.end();
    gameObject().SetActive(listed);
  }),
                *this);
}

}  // namespace Quenvar::SDK
