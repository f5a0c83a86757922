#include "engine/rx/FrameScheduler.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace engine::rx {
namespace {
// A timer due exactly on a frame boundary fires on that frame even when the
// accumulated clock lands a rounding error short of it.
constexpr double kTimeEpsilon = 1e-9;
constexpr std::size_t kInitialCapacity = 64;

/// Hands out the memory of freed tasks again: a task's block (the task and
/// its shared count) comes back only once nothing refers to it any more, so
/// a new task never meets a handle of an old one. Up to `kKept` blocks are
/// kept; past a burst that large, freed ones go back to the heap. Main
/// thread only, like the scheduler.
template <class T>
class RecycledAllocator {
 public:
  using value_type = T;
  static constexpr std::size_t kKept = 1024;

  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    std::vector<T*>& kept = Kept();
    if (n == 1 && !kept.empty()) {
      T* block = kept.back();
      kept.pop_back();
      return block;
    }
    return std::allocator<T>().allocate(n);
  }
  void deallocate(T* block, std::size_t n) noexcept {
    std::vector<T*>& kept = Kept();
    if (n == 1 && kept.size() < kKept) {
      kept.push_back(block);  // within the room reserved: never allocates
      return;
    }
    std::allocator<T>().deallocate(block, n);
  }
  friend bool operator==(const RecycledAllocator&, const RecycledAllocator&) { return true; }

 private:
  static std::vector<T*>& Kept() {
    // Never destroyed: tasks held by other statics may be freed at exit.
    static auto* kept = [] {
      auto* list = new std::vector<T*>();
      list->reserve(kKept);
      return list;
    }();
    return *kept;
  }
};
}  // namespace

enum class FrameScheduler::TaskKind : std::uint8_t { Every, AtTime, AtFrame };

struct FrameScheduler::Task final : detail::DisposeState {
  using Kind = TaskKind;

  Task(Kind k, Action a) : kind(k), action(std::move(a)) {}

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
  Action action;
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
    case Phase::Fixed:
      return fixed_;
    case Phase::Update:
      return update_;
    case Phase::Late:
      return late_;
  }
  return update_;
}

std::shared_ptr<FrameScheduler::Task> FrameScheduler::MakeTask(TaskKind kind, Action action) {
  return std::allocate_shared<Task>(RecycledAllocator<Task>(), kind, std::move(action));
}

Disposable FrameScheduler::Add(Phase phase, std::shared_ptr<Task> task) {
  QueueOf(phase).incoming.push_back(task);
  return Disposable(std::move(task));
}

Disposable FrameScheduler::ScheduleAfter(double seconds, Action action, bool ignoreTimeScale) {
  auto task = MakeTask(TaskKind::AtTime, std::move(action));
  task->unscaled = ignoreTimeScale;
  task->due = (ignoreTimeScale ? Time::unscaledTime() : Time::time()) + std::max(seconds, 0.0);
  return Add(Phase::Update, std::move(task));
}

Disposable FrameScheduler::SchedulePeriodic(double dueSeconds, double periodSeconds, Action action,
                                            bool ignoreTimeScale) {
  auto task = MakeTask(TaskKind::AtTime, std::move(action));
  task->unscaled = ignoreTimeScale;
  task->due = (ignoreTimeScale ? Time::unscaledTime() : Time::time()) + std::max(dueSeconds, 0.0);
  task->period = std::max(periodSeconds, 0.0);
  return Add(Phase::Update, std::move(task));
}

Disposable FrameScheduler::ScheduleFrames(int frames, Action action) {
  auto task = MakeTask(TaskKind::AtFrame, std::move(action));
  task->dueFrame = Time::frameCount() + std::max(frames, 0);
  return Add(Phase::Update, std::move(task));
}

Disposable FrameScheduler::EveryUpdate(Action action) {
  return Add(Phase::Update, MakeTask(TaskKind::Every, std::move(action)));
}

Disposable FrameScheduler::EveryFixedStep(Action action) {
  return Add(Phase::Fixed, MakeTask(TaskKind::Every, std::move(action)));
}

Disposable FrameScheduler::EveryLateUpdate(Action action) {
  return Add(Phase::Late, MakeTask(TaskKind::Every, std::move(action)));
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
