#pragma once
#include <utility>

#include "engine/rx/Disposable.h"
#include "engine/rx/Observer.h"

namespace engine::rx::detail {

/// One subscription of an operator or a clock-driven source: the downstream
/// observer plus up to two upstream subscriptions. It is the `Disposable`
/// handed to the subscriber. Ending it, either way, ends the upstreams, so a
/// completed Take or First lets go of its source.
template <class T>
class Sink : public DisposeState {
 public:
  explicit Sink(Observer<T> downstream) : down_(std::move(downstream)) {}

  /// Hands a value downstream unless ended.
  void Next(const T& value) { down_.Next(value); }
  /// Ends the upstreams, then completes downstream; once only.
  void Complete() {
    if (!MarkDisposed()) return;
    EndUpstreams();
    down_.Completed();
  }
  /// Keeps the main upstream subscription; disposes it at once when this
  /// sink already ended (a source may end it during its own Subscribe).
  void Attach(Disposable upstream) { Keep(upstream_, std::move(upstream)); }
  /// Keeps a second upstream subscription, with the same rule.
  void AttachOther(Disposable other) { Keep(other_, std::move(other)); }

 protected:
  void OnDispose() override {
    down_.Stop();
    EndUpstreams();
  }
  /// Extra upstreams of a derived sink, ended together with the two above.
  virtual void OnEnd() {}

 private:
  void Keep(Disposable& slot, Disposable d) {
    if (IsDisposed()) {
      d.Dispose();
      return;
    }
    slot = std::move(d);
  }
  void EndUpstreams() {
    upstream_.Dispose();
    other_.Dispose();
    OnEnd();
  }

  ObserverCell<T> down_;
  Disposable upstream_;
  Disposable other_;
};

}  // namespace engine::rx::detail
