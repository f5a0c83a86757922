#pragma once

namespace Quenvar::SDK {

/// The publishing side of one bus slot (the slot itself), kept by components
/// from injection on.
template <class T>
class ISignalDispatcher {
 public:
  virtual ~ISignalDispatcher() = default;

  /// The slot's last published value, or the zero value `T{}` before any
  /// publication. Reading delivers nothing.
  virtual T Value() const = 0;
  /// Publishes `value`: stores it as the slot's last value, then hands it
  /// synchronously to every current subscriber in subscription order, equal
  /// values included. Returns after the last subscriber returned; a
  /// subscriber's exception leaves this call (the value stays stored).
  virtual void Value(const T& value) = 0;
};

}  // namespace Quenvar::SDK
