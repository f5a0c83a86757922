#pragma once
#include "game/tutorial/TutorialStep.h"

namespace Quenvar::Game {

/// One step of the tutorial. Constructing a runner subscribes to nothing.
/// `Run` subscribes the step's triggers and shows nothing itself (a trigger
/// may fire inside `Run` through a channel's replayed value); `Clear` ends
/// them, sets the game-time scale to 1, hides the arrow where the runner
/// holds it, publishes `TutorialMessage::Empty()` and switches the step's
/// highlights off. `Clear` is harmless on a step that never ran; `Run` again
/// starts over.
class ITutorialStepRunner {
 public:
  virtual ~ITutorialStepRunner() = default;

  virtual void Clear() = 0;
  virtual void Run() = 0;
  /// The step this runner plays.
  virtual TutorialStep Step() const = 0;
  /// The step that follows it.
  virtual TutorialStep NextStep() const = 0;
};

}  // namespace Quenvar::Game
