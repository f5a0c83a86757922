#include "engine/rx/FrameScheduler.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

#include "engine/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine::rx {
namespace {
// A timer due exactly on a frame boundary fires on that frame even when the
// accumulated clock lands a rounding error short of it.
constexpr double kTimeEpsilon = 1e-9;
constexpr std::size_t kInitialCapacity = 64;
}  // namespace

struct FrameScheduler::Task final : detail::DisposeState {
  enum class Kind { Every, AtTime, AtFrame };

  Task(Kind k, std::function<void()> a) : kind(k), action(std::move(a)) {}

  /// One-shot tasks end before they run, so their handle reads disposed.
  void Finish() { MarkDisposed(); }

  void Run() {
    struct Running {
      explicit Running(Task& t) : task(t) { ++task.running; }
      ~Running() {
        if (--task.running == 0 && task.IsDisposed()) task.Release();
      }
      Running(const Running&) = delete;
      Running& operator=(const Running&) = delete;
      Task& task;
    } running_guard(*this);
    if (!action) return;
    try {
      action();
    } catch (const std::exception& e) {
      Log::Error(e.what());
    }
  }

  void Release() {
    // Destroyed outside the member: the action's captures may be the last
    // owners of other subscriptions.
    auto released = std::move(action);
    action = nullptr;
  }

  Kind kind;
  bool unscaled = false;
  double due = 0.0;
  double period = -1.0;  // < 0: one shot
  std::int64_t dueFrame = 0;
  std::function<void()> action;
  int running = 0;

 protected:
  void OnDispose() override {
    if (running == 0) Release();
  }
};

FrameScheduler& FrameScheduler::Current() {
  static FrameScheduler scheduler;
  return scheduler;
}

FrameScheduler::FrameScheduler() {
  for (Queue* q : {&fixed_, &update_, &late_}) {
    q->active.reserve(kInitialCapacity);
    q->incoming.reserve(kInitialCapacity);
  }
}

FrameScheduler::~FrameScheduler() = default;

FrameScheduler::Queue& FrameScheduler::QueueOf(Phase phase) {
  switch (phase) {
    case Phase::Fixed: return fixed_;
    case Phase::Update: return update_;
    case Phase::Late: return late_;
  }
  return update_;
}

Disposable FrameScheduler::Add(Phase phase, std::shared_ptr<Task> task) {
  QueueOf(phase).incoming.push_back(task);
  return Disposable(std::move(task));
}

Disposable FrameScheduler::ScheduleAfter(double seconds, std::function<void()> action,
                                         bool ignoreTimeScale) {
  auto task = std::make_shared<Task>(Task::Kind::AtTime, std::move(action));
  task->unscaled = ignoreTimeScale;
  task->due = (ignoreTimeScale ? Time::unscaledTime() : Time::time()) + std::max(seconds, 0.0);
  return Add(Phase::Update, std::move(task));
}

Disposable FrameScheduler::SchedulePeriodic(double dueSeconds, double periodSeconds,
                                            std::function<void()> action, bool ignoreTimeScale) {
  auto task = std::make_shared<Task>(Task::Kind::AtTime, std::move(action));
  task->unscaled = ignoreTimeScale;
  task->due = (ignoreTimeScale ? Time::unscaledTime() : Time::time()) + std::max(dueSeconds, 0.0);
  task->period = std::max(periodSeconds, 0.0);
  return Add(Phase::Update, std::move(task));
}

Disposable FrameScheduler::ScheduleFrames(int frames, std::function<void()> action) {
  auto task = std::make_shared<Task>(Task::Kind::AtFrame, std::move(action));
  task->dueFrame = Time::frameCount() + std::max(frames, 0);
  return Add(Phase::Update, std::move(task));
}

Disposable FrameScheduler::EveryUpdate(std::function<void()> action) {
  return Add(Phase::Update, std::make_shared<Task>(Task::Kind::Every, std::move(action)));
}

Disposable FrameScheduler::EveryFixedStep(std::function<void()> action) {
  return Add(Phase::Fixed, std::make_shared<Task>(Task::Kind::Every, std::move(action)));
}

Disposable FrameScheduler::EveryLateUpdate(std::function<void()> action) {
  return Add(Phase::Late, std::make_shared<Task>(Task::Kind::Every, std::move(action)));
}

void FrameScheduler::RunFixedStep() { RunPass(fixed_); }
void FrameScheduler::RunUpdate() { RunPass(update_); }
void FrameScheduler::RunLateUpdate() { RunPass(late_); }

void FrameScheduler::RunPass(Queue& queue) {
  if (inPass_) throw InvalidOperationException("FrameScheduler pass already running");
  struct PassFlag {
    explicit PassFlag(bool& f) : flag(f) { flag = true; }
    ~PassFlag() { flag = false; }
    PassFlag(const PassFlag&) = delete;
    PassFlag& operator=(const PassFlag&) = delete;
    bool& flag;
  } pass(inPass_);

  auto& active = queue.active;
  active.insert(active.end(), std::make_move_iterator(queue.incoming.begin()),
                std::make_move_iterator(queue.incoming.end()));
  queue.incoming.clear();

  const double now = Time::time();
  const double unscaledNow = Time::unscaledTime();
  const std::int64_t frame = Time::frameCount();
  // Actions scheduled from here on land in `incoming`, so `active` keeps its
  // size and addresses for the whole pass.
  for (std::size_t i = 0, n = active.size(); i < n; ++i) {
    Task& task = *active[i];
    if (task.IsDisposed()) continue;
    switch (task.kind) {
      case Task::Kind::Every:
        task.Run();
        break;
      case Task::Kind::AtTime: {
        const double clock = task.unscaled ? unscaledNow : now;
        if (clock + kTimeEpsilon < task.due) break;
        if (task.period < 0.0) {
          task.Finish();
        } else {
          task.due += task.period;
        }
        task.Run();
        break;
      }
      case Task::Kind::AtFrame:
        if (frame < task.dueFrame) break;
        task.Finish();
        task.Run();
        break;
    }
  }
  std::erase_if(active, [](const std::shared_ptr<Task>& t) { return t->IsDisposed(); });
}

void FrameScheduler::Reset() {
  if (inPass_) {
    // The running pass still walks `active`; it drops the disposed tasks at its end.
    for (Queue* q : {&fixed_, &update_, &late_}) {
      for (auto& t : q->active) t->Dispose();
      for (auto& t : q->incoming) t->Dispose();
      q->incoming.clear();
    }
    return;
  }
  for (Queue* q : {&fixed_, &update_, &late_}) {
    std::vector<std::shared_ptr<Task>> dropped;
    dropped.swap(q->active);
    dropped.insert(dropped.end(), q->incoming.begin(), q->incoming.end());
    q->incoming.clear();
    q->active.reserve(kInitialCapacity);
    for (auto& t : dropped) t->Dispose();
  }
}

std::size_t FrameScheduler::TaskCount() const {
  std::size_t count = 0;
  for (const Queue* q : {&fixed_, &update_, &late_}) {
    for (const auto& t : q->active) count += t->IsDisposed() ? 0 : 1;
    for (const auto& t : q->incoming) count += t->IsDisposed() ? 0 : 1;
  }
  return count;
}

}  // namespace engine::rx
