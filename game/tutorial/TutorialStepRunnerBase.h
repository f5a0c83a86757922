#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/common/DisposableList.h"
#include "core/signal/ISignal.h"
#include "engine/math/Math.h"
#include "engine/rx/Observable.h"
#include "engine/scene/Handle.h"
#include "game/tutorial/ITutorialStepRunner.h"
#include "game/tutorial/TutorialId.h"
#include "game/tutorial/TutorialMessage.h"

namespace Quenvar::Game {

class TutorialArrow;
class TutorialTransformContainer;

/// What every step runner shares: the bus, the message channel, the
/// registry, the optional arrow and the one list of the run's subscriptions
/// and timers. `Clear` keeps the runner contract; a step adds its own
/// switching-off in `Clean`.
class TutorialStepRunnerBase : public ITutorialStepRunner {
 public:
  /// Ends the run's subscriptions and timers, sets the game-time scale to 1,
  /// hides the arrow (runners that hold it), publishes the empty message,
  /// then calls `Clean`.
  void Clear() final;
  TutorialStep Step() const final { return _step; }
  TutorialStep NextStep() const final { return _nextStep; }

 protected:
  /// `holdsArrow`: the runner points with `arrow` and hides it when cleared.
  TutorialStepRunnerBase(TutorialStep step, TutorialStep nextStep, ::Quenvar::SDK::ISignal& signal,
                         TutorialTransformContainer& tutorialTransformContainer, bool holdsArrow = false,
                         engine::Handle<TutorialArrow> arrow = {});

  /// Subscribes `handler` to `stream` for this run. A subscription whose
  /// replayed value advanced the tutorial (clearing this run inside
  /// `Subscribe`) is ended at once instead of outliving the run.
  template <class T, class F>
  void Listen(const engine::rx::Observable<T>& stream, F handler) {
    const std::uint64_t run = _run;
    engine::rx::Disposable subscription = stream.Subscribe(std::function<void(const T&)>(std::move(handler)));
    if (run != _run) {
      subscription.Dispose();
      return;
    }
    _disposables.Add(std::move(subscription));
  }

  /// Switches the step's highlights off; the last part of `Clear`.
  virtual void Clean() {}

  /// Publishes {key, message, withButton} on the message channel.
  void ShowMessage(TutorialMessageKey key, std::string message, bool withButton);
  /// Publishes `TutorialNext` {true}.
  void Advance();
  /// Activates or deactivates the object registered for `id`; an id nothing
  /// registered is skipped.
  void SetHighlight(TutorialId id, bool active);
  /// Freezes game time.
  static void Freeze();
  /// Shows the arrow at `position` (its own units); a missing arrow is
  /// skipped with a warning.
  void ShowArrowAt(engine::Vector2 position);
  /// Shows the arrow at the x and y of the object registered for `id`; a
  /// missing anchor or arrow is skipped with a warning.
  void ShowArrowAt(TutorialId id);

  ::Quenvar::SDK::ISignal& _signal;
  TutorialTransformContainer& _tutorialTransformContainer;
  engine::Handle<TutorialArrow> _arrow;

 private:
  TutorialStep _step;
  TutorialStep _nextStep;
  ::Quenvar::SDK::ISignalDispatcher<TutorialMessage>& _tutorialMessageDispatcher;
  ::Quenvar::SDK::DisposableList _disposables{1};
  bool _holdsArrow;
  std::uint64_t _run = 0;  // grows at each Clear
};

}  // namespace Quenvar::Game
