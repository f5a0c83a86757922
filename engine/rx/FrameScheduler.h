#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/InlineFunction.h"
#include "engine/rx/Disposable.h"

namespace engine::rx {

/// The clock-driven side of the streams: timers, frame delays and per-frame
/// callbacks, run by the frame loop at fixed points of each frame. Main
/// thread only.
///
/// Work scheduled while a pass runs executes on a later pass, never in the
/// running one. Every action runs wrapped: a `std::exception` it throws is
/// logged with `engine::Log::Error` and the pass goes on with the next action.
///
/// Scheduling allocates nothing once warm: an action of up to
/// `kActionCapacity` bytes is kept in its task, and a new task takes the
/// memory of one freed before (once nothing referred to it).
class FrameScheduler {
 public:
  /// Room for an action's captures (a few shared pointers and handles).
  static constexpr std::size_t kActionCapacity = 96;
  /// What the scheduler runs; a larger callable goes to the heap.
  using Action = InlineFunction<void(), kActionCapacity>;

  /// The one scheduler the loop drives.
  static FrameScheduler& Current();

  FrameScheduler();
  ~FrameScheduler();
  FrameScheduler(const FrameScheduler&) = delete;
  FrameScheduler& operator=(const FrameScheduler&) = delete;

  /// Runs the fixed-step actions; the loop calls it once per fixed step,
  /// after components' FixedUpdate. Throws `InvalidOperationException` when
  /// called from inside a pass.
  void RunFixedStep();
  /// Runs, in scheduling order, the per-frame actions and the timers and
  /// frame delays that are due by `engine::Time`; the loop calls it once per
  /// frame, after components' Update. Throws like `RunFixedStep`.
  void RunUpdate();
  /// Runs the after-frame actions; the loop calls it once per frame, after
  /// LateUpdate. Throws like `RunFixedStep`.
  void RunLateUpdate();
  /// Drops every scheduled action without running it (tests, a new loop).
  void Reset();

  /// Runs `action` once, in the first update pass at which the engine clock
  /// (`Time::time()`, or `Time::unscaledTime()` when `ignoreTimeScale`) has
  /// advanced `seconds` from now.
  Disposable ScheduleAfter(double seconds, Action action, bool ignoreTimeScale = false);
  /// Runs `action` in the update pass at which `dueSeconds` have passed, then
  /// every `periodSeconds` after that due time (at most once per pass; a
  /// period of 0 or less means every pass).
  Disposable SchedulePeriodic(double dueSeconds, double periodSeconds, Action action,
                              bool ignoreTimeScale = false);
  /// Runs `action` once, in the first update pass whose frame count is at
  /// least the current one plus `frames` (0: this frame's pass when it is
  /// still to come, else the next).
  Disposable ScheduleFrames(int frames, Action action);
  /// Runs `action` in every update pass until disposed.
  Disposable EveryUpdate(Action action);
  /// Runs `action` in every fixed-step pass until disposed.
  Disposable EveryFixedStep(Action action);
  /// Runs `action` in every after-frame pass until disposed.
  Disposable EveryLateUpdate(Action action);

  /// Actions still scheduled (diagnostics and tests).
  std::size_t TaskCount() const;

 private:
  struct Task;
  struct Queue {
    std::vector<std::shared_ptr<Task>> active;
    // Scheduled since the queue's last pass began; joins `active` at the next.
    std::vector<std::shared_ptr<Task>> incoming;
  };
  enum class Phase { Fixed, Update, Late };

  enum class TaskKind : std::uint8_t;

  /// A new task, in the memory of a freed one when there is one.
  static std::shared_ptr<Task> MakeTask(TaskKind kind, Action action);
  Disposable Add(Phase phase, std::shared_ptr<Task> task);
  Queue& QueueOf(Phase phase);
  void RunPass(Queue& queue);

  Queue fixed_;
  Queue update_;
  Queue late_;
  bool inPass_ = false;
};

}  // namespace engine::rx
