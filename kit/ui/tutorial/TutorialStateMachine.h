#pragma once
#include <functional>

#include "core/storage/Dao.h"
#include "core/storage/IDocumentDB.h"
#include "engine/rx/BehaviorSubject.h"
#include "kit/ui/tutorial/TutorialState.h"

namespace Quenvar::SDK {

/// A persisted linear tutorial: the state lives under "tuto_sdk" (default
/// `ready`), and `Next` moves to what the transition gives for the current
/// state, storing it first, then publishing it.
class TutorialStateMachine {
 public:
  using Transition = std::function<TutorialState(TutorialState)>;

  /// Reads the stored state; `documentDB` must outlive the machine.
  explicit TutorialStateMachine(::Quenvar::SDK::Quenvar::SDK::Storage::IDocumentDB& documentDB);

  /// The current state, replayed to a new subscriber, then each change.
  engine::rx::Observable<TutorialState> Observable() const { return _subject.AsObservable(); }
  /// The transition from a state to the next; an empty function means the
  /// identity (the transition at construction).
  void SetStateChange(Transition transition);
  /// Stores and publishes the transition's answer for the current state;
  /// nothing when it is the current state.
  void Next();

 private:
  Dao<TutorialState> _dao;
  engine::rx::BehaviorSubject<TutorialState> _subject;
  Transition _changeState;
};

}  // namespace Quenvar::SDK
