#pragma once
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/detail/SubjectCore.h"

namespace engine::rx {

/// A stream with a current value: a new subscriber receives the current value
/// during `Subscribe`, then every later value.
///
/// Copies share one subject; its stream does not keep it alive (see
/// `Subject`). `OnNext` stores the value, then delivers it synchronously, in
/// subscription order, to the subscribers present when it began (no
/// equality check). A subscription ended meanwhile gets nothing more, not
/// even the rest of that delivery. A handler that pushes again has its value
/// delivered in full first; the subscribers the outer delivery had not yet
/// reached then receive the outer value, while `Value` keeps the inner one.
/// A subscriber added during a delivery gets the current value once, at
/// subscription. Handler exceptions leave `OnNext` (the value stays stored)
/// or `Subscribe` (the new subscription is then ended).
template <class T>
class BehaviorSubject {
 public:
  explicit BehaviorSubject(T initial = T{})
      : core_(std::make_shared<Core>(std::move(initial))), observable_(MakeObservable(core_)) {}

  /// The last value pushed, or the initial one.
  const T& Value() const { return core_->value; }
  /// Stores `value` and delivers it; nothing after `OnCompleted`.
  void OnNext(const T& value) {
    auto core = core_;  // a handler may destroy the object holding this subject
    if (core->Completed()) return;
    if (&value == &core->value) {
      // Republishing the current value: deliver a copy, since a nested
      // publication overwrites the stored one mid-delivery.
      T copy = value;
      core->Deliver(copy);
      return;
    }
    core->value = value;
    core->Deliver(value);
  }
  /// Ends the stream; later subscribers get only the end.
  void OnCompleted() {
    auto core = core_;
    core->Complete();
  }
  /// The subject's stream; the same handle on every call.
  Observable<T> AsObservable() const { return observable_; }
  /// True while anyone is subscribed.
  bool HasObservers() const { return core_->HasObservers(); }

 private:
  struct Core final : detail::SubjectCore<T> {
    explicit Core(T initial) : value(std::move(initial)) {}
    T value;
  };

  static Observable<T> MakeObservable(const std::shared_ptr<Core>& core) {
    return Observable<T>::Create([weak = std::weak_ptr<Core>(core)](Observer<T> o) -> Disposable {
      auto c = weak.lock();
      if (!c) return Disposable();
      if (c->Completed()) {
        if (o.onCompleted) o.onCompleted();
        return Disposable();
      }
      auto node = c->Add(std::move(o));
      // A copy: the handler may publish, which overwrites the stored value.
      T current = c->value;
      try {
        node->cell.Next(current);
      } catch (...) {
        // The caller gets no handle to end it with, so it must not stay subscribed.
        node->Dispose();
        throw;
      }
      return Disposable(node);
    });
  }

  std::shared_ptr<Core> core_;
  Observable<T> observable_;
};

}  // namespace engine::rx
