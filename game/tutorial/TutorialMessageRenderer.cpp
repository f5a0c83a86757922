#include "game/tutorial/TutorialMessageRenderer.h"

#include "engine/scene/AddTo.h"
#include "kit/ui/TextTapping.h"

namespace Quenvar::Game {

void TutorialMessageRenderer::Visit(engine::FieldVisitor& v) {
  engine::Field(v, "key", key);
  engine::Field(v, "textTapping", textTapping);
  engine::Field(v, "button", button);
}

void TutorialMessageRenderer::Construct(::Quenvar::SDK::ISignal& signal) {
  engine::AddTo(signal.GetObservable<TutorialMessage>().Subscribe(
                    [this](const TutorialMessage& message) { RxSync(message); }),
                *this);
}

void TutorialMessageRenderer::RxSync(const TutorialMessage& tutorialMessage) {
  const bool visible = tutorialMessage.IsActive() && tutorialMessage.key == key;
  gameObject().SetActive(visible);
  if (!visible) return;
  button->SetActive(tutorialMessage.withButton);
  textTapping->text(tutorialMessage.message);
}

}  // namespace Quenvar::Game
