#include "kit/ui/tutorial/TutorialStateMachine.h"

namespace Quenvar::SDK {

namespace {
TutorialState Identity(TutorialState s) { return s; }
}  // namespace

TutorialStateMachine::TutorialStateMachine(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB)
    : _dao(documentDB, "tuto_sdk", TutorialState::ready, &IsTutorialState, "the tutorial states"),
      _subject(_dao.Value()),
      _changeState(&Identity) {}

void TutorialStateMachine::SetStateChange(Transition transition) {
  _changeState = transition ? std::move(transition) : Transition(&Identity);
}

void TutorialStateMachine::Next() {
  TutorialState current = _subject.Value();
  TutorialState next = _changeState(current);
  if (next == current) return;
  _dao.Value(next);
  _subject.OnNext(next);
}

}  // namespace Quenvar::SDK
