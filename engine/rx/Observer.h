#pragma once
#include <functional>
#include <utility>

namespace engine::rx {

/// The receiving side of a stream: a handler per value and one for the end.
/// Either may be empty.
template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void()> onCompleted;
};

namespace detail {

/// Holds one observer for a stream implementation. Once stopped it delivers
/// nothing more; its handlers are released as soon as no call into them is
/// running, so a handler may end its own subscription (which releases the
/// handler) without destroying itself mid-call, and captured state does not
/// outlive the subscription.
template <class T>
class ObserverCell {
 public:
  explicit ObserverCell(Observer<T> observer) : observer_(std::move(observer)) {}
  ObserverCell(const ObserverCell&) = delete;
  ObserverCell& operator=(const ObserverCell&) = delete;

  /// Hands `value` on unless stopped. Exceptions of the handler propagate.
  void Next(const T& value) {
    if (stopped_ || !observer_.onNext) return;
    Call call(*this);
    observer_.onNext(value);
  }
  /// Stops, then calls the end handler once.
  void Completed() {
    if (stopped_) return;
    stopped_ = true;
    Call call(*this);
    if (observer_.onCompleted) observer_.onCompleted();
  }
  /// Delivers nothing more, not even the end.
  void Stop() {
    if (stopped_) return;
    stopped_ = true;
    if (running_ == 0) Release();
  }
  bool Stopped() const { return stopped_; }

 private:
  struct Call {
    explicit Call(ObserverCell& cell) : cell_(cell) { ++cell_.running_; }
    ~Call() {
      if (--cell_.running_ == 0 && cell_.stopped_) cell_.Release();
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    ObserverCell& cell_;
  };

  void Release() {
    // Destroyed outside the member: releasing captures may end other
    // subscriptions, or free the owner of this cell.
    Observer<T> released = std::move(observer_);
    observer_ = Observer<T>{};
  }

  Observer<T> observer_;
  int running_ = 0;
  bool stopped_ = false;
};

}  // namespace detail
}  // namespace engine::rx
