#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/rx/FrameScheduler.h"
#include "engine/rx/Observer.h"
#include "engine/rx/Unit.h"
#include "engine/rx/detail/Sink.h"

namespace engine::rx {

template <class T>
class Observable;

namespace detail {

/// What an `Observable` handle points at.
template <class T>
class Source {
 public:
  virtual ~Source() = default;
  virtual Disposable Subscribe(Observer<T> observer) const = 0;
};

template <class T, class F>
class FunctionSource final : public Source<T> {
 public:
  explicit FunctionSource(F subscribe) : subscribe_(std::move(subscribe)) {}
  Disposable Subscribe(Observer<T> observer) const override { return subscribe_(std::move(observer)); }

 private:
  F subscribe_;
};

/// Sink that also owns pending scheduled deliveries (Delay, DelayFrame).
template <class T>
class DelaySink final : public Sink<T> {
 public:
  using Sink<T>::Sink;

  void Schedule(Disposable task) {
    if (this->IsDisposed()) {
      task.Dispose();
      return;
    }
    pending_.push_back(std::move(task));
  }
  /// Called by a delivery that just ran: its task and any dropped ones read disposed.
  void DropDone() {
    auto firstLive = pending_.begin();
    while (firstLive != pending_.end() && firstLive->IsDisposed()) ++firstLive;
    pending_.erase(pending_.begin(), firstLive);
  }

 protected:
  void OnEnd() override {
    std::vector<Disposable> pending = std::move(pending_);
    pending_.clear();
    for (const auto& task : pending) task.Dispose();
  }

 private:
  // Oldest first; a vector keeps its room between deliveries, where a
  // deque would free and take a block as the pending ones move along.
  std::vector<Disposable> pending_;
};

}  // namespace detail

/// A copyable handle to a stream of T. Copies share the source; two handles
/// compare equal when they share it. The empty (default) handle never emits:
/// subscribing to it does nothing and returns an empty `Disposable`, and its
/// operators return empty handles.
///
/// Delivery is synchronous on the caller's thread (the main thread). An
/// exception thrown by a handler leaves through whoever pushed the value.
template <class T>
class Observable {
 public:
  /// The type of the values the stream carries.
  using ValueType = T;

  /// The empty handle.
  Observable() = default;

  /// A stream whose `subscribe(Observer<T>)` runs once per subscription and
  /// returns what ends it.
  template <class F>
  static Observable Create(F subscribe) {
    return Observable(std::make_shared<detail::FunctionSource<T, F>>(std::move(subscribe)));
  }

  /// Starts a subscription: `onNext` for each value, `onCompleted` once when
  /// the stream ends (never after the returned handle is disposed).
  Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
    return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
  }
  /// Same, with both handlers in one observer.
  Disposable Subscribe(Observer<T> observer) const {
    if (!source_) return Disposable();
    return source_->Subscribe(std::move(observer));
  }

  /// True for the default handle, which never emits.
  bool IsEmpty() const { return !source_; }
  friend bool operator==(const Observable& a, const Observable& b) { return a.source_ == b.source_; }

  /// Values for which `predicate` is true.
  Observable Where(std::function<bool(const T&)> predicate) const {
    return Lift<T>([predicate](const auto& sink) {
      return Observer<T>{[sink, predicate](const T& v) {
                           if (predicate(v)) sink->Next(v);
                         },
                         [sink] { sink->Complete(); }};
    });
  }

  /// Each value mapped through `selector`; the result type is deduced.
  template <class F>
  auto Select(F selector) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
    using R = std::decay_t<std::invoke_result_t<F&, const T&>>;
    static_assert(!std::is_void_v<R>, "Select needs a selector that returns a value");
    return Lift<R>([selector](const auto& sink) {
      return Observer<T>{[sink, selector](const T& v) mutable { sink->Next(selector(v)); },
                         [sink] { sink->Complete(); }};
    });
  }

  /// The first `count` values, then completes and ends the upstream
  /// subscription; `count` <= 0 completes at once.
  Observable Take(int count) const {
    if (!source_) return Observable();
    if (count <= 0) {
      return Create([](Observer<T> o) {
        auto sink = std::make_shared<detail::Sink<T>>(std::move(o));
        sink->Complete();
        return Disposable(sink);
      });
    }
    return Lift<T>([count](const auto& sink) {
      return Observer<T>{[sink, left = count](const T& v) mutable {
                           if (left <= 0) return;
                           --left;
                           sink->Next(v);
                           if (left == 0) sink->Complete();
                         },
                         [sink] { sink->Complete(); }};
    });
  }

  /// Every value after the first `count`.
  Observable Skip(int count) const {
    return Lift<T>([count](const auto& sink) {
      return Observer<T>{[sink, left = count](const T& v) mutable {
                           if (left > 0) {
                             --left;
                             return;
                           }
                           sink->Next(v);
                         },
                         [sink] { sink->Complete(); }};
    });
  }

  /// The first value, then completes (an upstream that ends first just completes).
  Observable First() const { return Take(1); }
  /// The first value matching `predicate`, then completes.
  Observable First(std::function<bool(const T&)> predicate) const {
    return Where(std::move(predicate)).Take(1);
  }

  /// Drops a value equal (`==`) to the one passed just before it.
  Observable DistinctUntilChanged() const {
    return Lift<T>([](const auto& sink) {
      return Observer<T>{[sink, last = std::optional<T>()](const T& v) mutable {
                           if (last && *last == v) return;
                           last = v;
                           sink->Next(v);
                         },
                         [sink] { sink->Complete(); }};
    });
  }

  /// Calls `action` with each value before passing it on.
  Observable Do(std::function<void(const T&)> action) const {
    return Lift<T>([action](const auto& sink) {
      return Observer<T>{[sink, action](const T& v) {
                           action(v);
                           sink->Next(v);
                         },
                         [sink] { sink->Complete(); }};
    });
  }

  /// A `Unit` per value.
  Observable<Unit> AsUnit() const {
    return Select([](const T&) { return Unit{}; });
  }

  /// Values until `other` emits its first value; then completes and ends
  /// both subscriptions. `other` ending without a value changes nothing.
  template <class U>
  Observable TakeUntil(Observable<U> other) const {
    if (!source_) return Observable();
    Observable self = *this;
    return Create([self, other](Observer<T> o) {
      auto sink = std::make_shared<detail::Sink<T>>(std::move(o));
      sink->AttachOther(other.Subscribe([sink](const U&) { sink->Complete(); }));
      if (!sink->IsDisposed()) {
        auto link = detail::LinkTo(sink);
        sink->Attach(self.Subscribe([link](const T& v) { link->Next(v); }, [link] { link->Complete(); }));
      }
      return Disposable(sink);
    });
  }

  /// Each value (and the end) `frames` frames later, in the update pass;
  /// 0 means later in this frame's update pass when it is still to come,
  /// else in the next.
  Observable DelayFrame(int frames) const {
    return LiftDelayed([frames](FrameScheduler::Action deliver) {
      return FrameScheduler::Current().ScheduleFrames(frames, std::move(deliver));
    });
  }

  /// Each value (and the end) `seconds` later on the engine clock, in the
  /// update pass.
  Observable Delay(double seconds) const {
    return LiftDelayed([seconds](FrameScheduler::Action deliver) {
      return FrameScheduler::Current().ScheduleAfter(seconds, std::move(deliver));
    });
  }

 private:
  template <class U>
  friend class Observable;

  explicit Observable(std::shared_ptr<const detail::Source<T>> source) : source_(std::move(source)) {}

  /// A stream of R whose subscription is a `Sink<R>` fed by the observer
  /// that `makeUpstream(link to the sink)` returns for this stream.
  template <class R, class MakeUpstream>
  Observable<R> Lift(MakeUpstream makeUpstream) const {
    if (!source_) return Observable<R>();
    Observable self = *this;
    return Observable<R>::Create([self, makeUpstream](Observer<R> o) {
      auto sink = std::make_shared<detail::Sink<R>>(std::move(o));
      sink->Attach(self.Subscribe(makeUpstream(detail::LinkTo(sink))));
      return Disposable(sink);
    });
  }

  template <class ScheduleFn>
  Observable LiftDelayed(ScheduleFn schedule) const {
    if (!source_) return Observable();
    Observable self = *this;
    return Create([self, schedule](Observer<T> o) {
      auto sink = std::make_shared<detail::DelaySink<T>>(std::move(o));
      // The upstream and every pending delivery share one link: the sink
      // drops only once all of them let go without it having completed.
      auto link = detail::LinkTo(sink);
      sink->Attach(self.Subscribe(
          [link, schedule](const T& v) {
            link->Schedule(schedule([link, v] {
              link->DropDone();
              link->Next(v);
            }));
          },
          [link, schedule] { link->Schedule(schedule([link] { link->Complete(); })); }));
      return Disposable(sink);
    });
  }

  std::shared_ptr<const detail::Source<T>> source_;
};

}  // namespace engine::rx
