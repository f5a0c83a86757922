#pragma once
#include <memory>
#include <utility>

#include "engine/rx/Observable.h"
#include "engine/rx/detail/SubjectCore.h"

namespace engine::rx {

/// A stream pushed by hand, without replay: a subscriber receives the values
/// pushed after it subscribed.
///
/// Copies share one subject. Its stream does not keep it alive: once every
/// copy is gone, its subscriptions receive nothing more and subscribing does
/// nothing. Delivery is synchronous, in subscription order, to the
/// subscribers present when `OnNext` began; a subscription ended meanwhile is
/// skipped. A handler may push again: that inner value is delivered in full
/// before the outer delivery goes on.
template <class T>
class Subject {
 public:
  Subject() : core_(std::make_shared<detail::SubjectCore<T>>()), observable_(MakeObservable(core_)) {}

  /// Delivers `value` to the current subscribers; nothing after `OnCompleted`.
  /// A handler's exception leaves this call.
  void OnNext(const T& value) {
    auto core = core_;  // a handler may destroy the object holding this subject
    if (!core->Completed()) core->Deliver(value);
  }
  /// Ends the stream: every subscriber gets its end handler once, later
  /// subscribers get only the end.
  void OnCompleted() {
    auto core = core_;
    core->Complete();
  }
  /// The subject's stream; the same handle on every call.
  Observable<T> AsObservable() const { return observable_; }
  /// True while anyone is subscribed.
  bool HasObservers() const { return core_->HasObservers(); }

 private:
  using Core = detail::SubjectCore<T>;

  static Observable<T> MakeObservable(const std::shared_ptr<Core>& core) {
    return Observable<T>::Create([weak = std::weak_ptr<Core>(core)](Observer<T> o) -> Disposable {
      auto c = weak.lock();
      if (!c) return Disposable();
      if (c->Completed()) {
        if (o.onCompleted) o.onCompleted();
        return Disposable();
      }
      return Disposable(c->Add(std::move(o)));
    });
  }

  std::shared_ptr<Core> core_;
  Observable<T> observable_;
};

}  // namespace engine::rx
