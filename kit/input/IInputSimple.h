#pragma once
#include "engine/rx/Observable.h"
#include "kit/input/QvTouchState.h"

namespace Quenvar::SDK {

/// The game's one stream of touch samples, fed by every finger and, in
/// frames without touches, by the left mouse button.
class IInputSimple {
 public:
  virtual ~IInputSimple() = default;
  /// The sample stream, without replay: a subscriber receives only samples
  /// published after it subscribed. Every read gives the same stream, which
  /// cannot publish.
  virtual engine::rx::Observable<QvTouchState> Observable() = 0;
  /// Clears the latched over-interface flag and publishes {End, (0, 0), false}.
  virtual void Reset() = 0;
  /// Publishes `state` unchanged; the latched flag is left alone.
  virtual void Push(QvTouchState state) = 0;
  /// Whether platform reports are heard (true at start). While false every
  /// report is dropped before it is looked at; `Push` and `Reset` still publish.
  virtual bool ListenToInput() const = 0;
  virtual void ListenToInput(bool listen) = 0;
};

}  // namespace Quenvar::SDK
