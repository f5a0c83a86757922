#include "game/tutorial/TutorialStepRunnerBase.h"

#include <string>

#include "core/common/QvTime.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/tutorial/TutorialNext.h"
#include "game/tutorial/TutorialTransformContainer.h"

namespace Quenvar::Game {

TutorialStepRunnerBase::TutorialStepRunnerBase(TutorialStep step, TutorialStep nextStep,
                                               ::Quenvar::SDK::ISignal& signal,
                                               TutorialTransformContainer& tutorialTransformContainer,
                                               bool holdsArrow, engine::Handle<TutorialArrow> arrow)
    : _signal(signal),
      _tutorialTransformContainer(tutorialTransformContainer),
      _arrow(std::move(arrow)),
      _step(step),
      _nextStep(nextStep),
      _tutorialMessageDispatcher(signal.GetDispatcher<TutorialMessage>()),
      _holdsArrow(holdsArrow) {}

void TutorialStepRunnerBase::Clear() {
  ++_run;
  _disposables.Dispose();
  ::Quenvar::Sdk::QvTime::scale = 1;
  // The arrow may already be gone when the scene is torn down.
  if (_holdsArrow)
    if (auto* arrow = _arrow.get()) arrow->Hide();
  _tutorialMessageDispatcher.Value(TutorialMessage::Empty());
  Clean();
}

void TutorialStepRunnerBase::ShowMessage(TutorialMessageKey key, std::string message, bool withButton) {
  TutorialMessage m;
  m.key = key;
  m.message = std::move(message);
  m.withButton = withButton;
  _tutorialMessageDispatcher.Value(m);
}

void TutorialStepRunnerBase::Advance() { _signal.GetDispatcher<TutorialNext>().Value(TutorialNext{true}); }

void TutorialStepRunnerBase::SetHighlight(TutorialId id, bool active) {
  if (engine::Transform* tr = _tutorialTransformContainer.Get(id)) tr->gameObject().SetActive(active);
}

void TutorialStepRunnerBase::Freeze() { ::Quenvar::Sdk::QvTime::scale = 0; }

void TutorialStepRunnerBase::ShowArrowAt(engine::Vector2 position) {
  auto* arrow = _arrow.get();
  if (!arrow) {
    engine::Log::Warning("tutorial: the scene has no arrow to point with");
    return;
  }
  arrow->Show(position);
}

void TutorialStepRunnerBase::ShowArrowAt(TutorialId id) {
  if (!_tutorialTransformContainer.Get(id)) {
    engine::Log::Warning("tutorial: nothing is registered for arrow anchor " +
                         std::to_string(static_cast<std::int32_t>(id)));
    return;
  }
  ShowArrowAt(_tutorialTransformContainer.Get2dPosition(id));
}

}  // namespace Quenvar::Game
